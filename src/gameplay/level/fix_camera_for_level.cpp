#include "gameplay/level/fix_camera_for_level.h"

#include "core/data/json_field.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "gameplay/board/block_grid.h"
#include "gameplay/level/in_game_reference_manager.h"
#include "state/application/tablet_check.h"
#include "state/progress/level_pack_manager.h"
#include "state/progress/progress_settings.h"
#include "state/progress/unlockable_items_list.h"

namespace tavrin {
namespace {

constexpr float kReferenceHeight = 1920;
/// The buttons' and the dots' way across, in steps of this many pixels of the reference screen.
constexpr float kPlaceStep = 12;
/// When the HUD finds no room, the board is shown this much smaller, as often as it takes.
constexpr float kShrink = 1.03f;
constexpr int kMostShrinks = 60;
/// What comes and goes over the board may show it no smaller than this many shrinks: past that, a board with lanes
/// through its middle would become too small to play for a notice that is read in a moment.
constexpr int kMostShrinksForOverlays = 23;

/// The place nearest to the middle whose box, at `offset` across from the middle, is free, up to `most` either way.
/// Offsets to the right come first.
template <class IsFree>
std::optional<float> NearestFree(float most, IsFree isFree) {
  for (float offset = 0; offset <= most; offset += kPlaceStep) {
    if (isFree(offset)) return offset;
    if (offset > 0 && isFree(-offset)) return -offset;
  }
  return std::nullopt;
}

/// Where the HUD stands in the view, if it finds room there; its parts take their boxes in the view.
std::optional<HudPlaces> PlaceHud(BoardView& view, const FixCameraForLevel::Hud& hud) {
  const Rect& screen = view.Screen();
  const float halfWidth = screen.max.x;
  HudPlaces places;
  if (hud.topBar) view.Take(Rect::Around(Vector2(halfWidth, screen.max.y) + kPauseButtonPosition, kPauseButtonSize));

  const auto restartAt = [&](bool left) {
    const float x = halfWidth + kRestartButtonPosition.x;
    return Rect::Around({left ? -x : x, kRestartButtonPosition.y}, kRestartButtonSize);
  };
  if (!view.IsFree(restartAt(false))) {
    if (!view.IsFree(restartAt(true))) return std::nullopt;
    places.restartOnLeft = true;
  }
  view.Take(restartAt(places.restartOnLeft));

  if (hud.hint) {
    const auto hintAt = [&](float x) { return Rect::Around(kHintButtonPosition + Vector2(x, 0), kHintButtonSize); };
    const std::optional<float> hintX =
        NearestFree(halfWidth - kHintButtonSize.x / 2, [&](float x) { return view.IsFree(hintAt(x)); });
    if (!hintX) return std::nullopt;
    places.hintX = *hintX;
    view.Take(hintAt(*hintX));
  }

  if (hud.dots > 0) {
    const float width = kDotSize.x * static_cast<float>(hud.dots) + kDotsRim * 2;
    const auto dotsAt = [&](float x) { return Rect::Around({x, screen.max.y + kDotsPosition.y}, {width, kDotSize.y}); };
    const std::optional<float> dotsX =
        NearestFree(halfWidth - width / 2, [&](float x) { return view.IsFree(dotsAt(x)); });
    if (!dotsX) return std::nullopt;
    places.dotsX = *dotsX;
    view.Take(dotsAt(*dotsX));
  }
  return places;
}

}  // namespace

FixCameraForLevel::Tuning FixCameraForLevel::Tuning::Load() {
  const JsonField json = LoadTuning("camera");
  Tuning tuning;
  for (const auto& [name, zoom] : json["zoom"].Members()) {
    const auto size = ParseEnum<GridSize>(name);
    if (!size) zoom.Fail("is not a grid size");
    tuning.zooms[*size] = zoom.AtLeast(1.0f);
  }
  tuning.tabletPadding = json["tabletPadding"].AtLeast(0.0f);
  tuning.hudTop = json["hudTop"].Within(0.0f, kReferenceHeight / 3);
  tuning.hudBottom = json["hudBottom"].Within(0.0f, kReferenceHeight / 3);
  return tuning;
}

FixCameraForLevel::FixCameraForLevel(Camera& camera, const ILevelSaveGameSetting& level)
    : camera(camera), level(level), tuning(Tuning::Load()) {}

void FixCameraForLevel::Init() {
  // What is locked is not there to stand anywhere.
  const LevelInformation& information = Progress().currentLevel.GetValue();
  hud.topBar = Unlockables().IsUnlocked(UnlockableItem::LevelUI, information.packIndex);
  hud.dots = information.isFreePlay || !hud.topBar ? 0 : LevelPackManager::CurrentPackLevelCount();
  hud.hint = Unlockables().IsUnlocked(UnlockableItem::PowerupRow, information.packIndex);
  const Rect centers = GetLevelBound(*level.GetValue());
  center = centers.Center() * InGameReferenceManager::BlockGrid().CellSize();
  GetObject().SetPosition(center);
  FixZoom();
  Screen::OnResized().AddListener(this, &FixCameraForLevel::FixZoom);
  BoardOverlays::OnChanged().AddListener(this, &FixCameraForLevel::FixZoom);
}

void FixCameraForLevel::ResetObject() {
  GetObject().SetPosition({});
  Screen::OnResized().RemoveListeners(this);
  BoardOverlays::OnChanged().RemoveListeners(this);
  CurrentBoardView() = {};
}

Rect FixCameraForLevel::GetLevelBound(ILevelSave& level) {
  Rect box{};
  for (IBlockSave& block : level.Blocks()) box = box.Including(Vector2(block.GridPosition()));
  for (IRibbonSave& ribbon : level.Tavrin()) box = box.Including(Vector2(ribbon.ExitCell()));
  return box;
}

Rect FixCameraForLevel::GetReach(ILevelSave& level, Rect bounds, float cellSize) {
  for (IRibbonSave& ribbon : level.Tavrin()) {
    const Direction away = ribbon.StartDirection();
    if (ribbon.Points().empty() || (away != Direction::Up && away != Direction::Down)) continue;
    bounds = bounds.Including(Vector2(ribbon.Points().front() + ToVectorInt(away)) * cellSize);
  }
  return bounds;
}

GridSize FixCameraForLevel::GetGridSizeBasedOnWidth(float width) {
  for (const auto& entry : kEnumNames<GridSize>) {
    if (static_cast<float>(ToVector2Int(entry.value).x) >= width) return entry.value;
  }
  return GridSizeExtensions::Largest;
}

FixCameraForLevel::Fit FixCameraForLevel::FitBoard(const Tuning& tuning, ILevelSave& level, float aspect, bool tablet,
                                                   Hud hud, const OverlayWants& overlays) {
  // One cell is one unit of the world.
  constexpr float kCell = 1;
  const Rect centers = GetLevelBound(level);
  const Rect bounds = Rect::Around(centers.Center(), centers.Size() + kCell);
  const Rect reach = GetReach(level, bounds, kCell);
  const BoardClearance clearance = BoardClearance::Of(level, kCell);

  const auto zoom = tuning.zooms.find(GetGridSizeBasedOnWidth(bounds.Width()));
  if (zoom == tuning.zooms.end()) {
    throw std::out_of_range(
        fmt::format("Zoom not configured for GridSize {}", GetGridSizeBasedOnWidth(bounds.Width())));
  }
  const float tallness = BASE_ASPECT / aspect;
  const float byTable = (zoom->second + (tablet ? tuning.tabletPadding : 0)) * tallness;
  // The interface grows with the width of a tall screen, and with the height of a wide one. Of the half of the view
  // above the camera, all but what the top bar takes is free, and likewise below it.
  const float hudShare = 2 / (kReferenceHeight * std::max(tallness, 1.0f));
  const float aboveFree = 1 - tuning.hudTop * hudShare;
  const float belowFree = 1 - tuning.hudBottom * hudShare;
  const Vector2 center = bounds.Center();
  const float byHeight = std::max((reach.max.y - center.y) / aboveFree, (center.y - reach.min.y) / belowFree);

  Fit fit;
  fit.size = std::max({byTable, byHeight, bounds.Width() / 2 / aspect});
  for (int shrinks = 0; !fit.placed && shrinks <= kMostShrinks; ++shrinks, fit.size *= kShrink) {
    fit.view = BoardView(clearance, center, fit.size, aspect);
    if (const std::optional<HudPlaces> places = PlaceHud(fit.view, hud)) {
      fit.places = *places;
      fit.placed = true;
      break;
    }
  }
  if (!fit.placed || overlays.empty()) return fit;
  // The overlays come and go, and take what room the HUD leaves. Where even the smallest board that they may ask for
  // leaves them none, the board stays as large as the HUD lets it be, and they stand where they can.
  const Fit withoutOverlays = fit;
  for (int shrinks = 0; shrinks <= kMostShrinksForOverlays; ++shrinks, fit.size *= kShrink) {
    fit.view = BoardView(clearance, center, fit.size, aspect);
    const std::optional<HudPlaces> places = PlaceHud(fit.view, hud);
    fit.overlayPlaces.clear();
    if (places && PlaceOverlays(fit.view, overlays, fit.overlayPlaces)) {
      fit.places = *places;
      return fit;
    }
  }
  Fit fallback = withoutOverlays;
  PlaceOverlays(fallback.view, overlays, fallback.overlayPlaces);
  return fallback;
}

void FixCameraForLevel::FixZoom() {
  const Fit fit =
      FitBoard(tuning, *level.GetValue(), Screen::Aspect(), TabletCheck::IsTablet(), hud, BoardOverlays::Wanted());
  camera.SetOrthographicSize(fit.size);
  CurrentHudPlaces() = fit.places;
  CurrentBoardView() = fit.view;
  BoardOverlays::Give(fit.overlayPlaces);
}

}  // namespace tavrin
