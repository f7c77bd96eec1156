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
/// How many cells of each track beyond its start and its exit stay clear of the buttons: where the train waits, and
/// where it is seen to leave.
constexpr int kClearTrackCells = 3;
/// The buttons' and the dots' way across, in steps of this many pixels of the reference screen.
constexpr float kPlaceStep = 12;
/// When the HUD finds no room, the board is shown this much smaller, as often as it takes.
constexpr float kShrink = 1.03f;
constexpr int kMostShrinks = 40;

/// The place nearest to the middle whose box, `size` wide and at `offset` across from the middle, is free, between the
/// two bounds of the offset. Offsets to the right come first.
template <class IsFree>
std::optional<float> NearestFree(float most, IsFree isFree) {
  for (float offset = 0; offset <= most; offset += kPlaceStep) {
    if (isFree(offset)) return offset;
    if (offset > 0 && isFree(-offset)) return -offset;
  }
  return std::nullopt;
}

}  // namespace

FixCameraForLevel::FixCameraForLevel(Camera& camera, const ILevelSaveGameSetting& level)
    : camera(camera), level(level) {
  const JsonField tuning = LoadTuning("camera");
  for (const auto& [name, zoom] : tuning["zoom"].Members()) {
    const auto size = ParseEnum<GridSize>(name);
    if (!size) zoom.Fail("is not a grid size");
    zooms[*size] = zoom.AtLeast(1.0f);
  }
  tabletPadding = tuning["tabletPadding"].AtLeast(0.0f);
  hudTop = tuning["hudTop"].Within(0.0f, kReferenceHeight / 3);
  hudBottom = tuning["hudBottom"].Within(0.0f, kReferenceHeight / 3);
}

void FixCameraForLevel::Init() {
  const Rect centers = GetLevelBound(*level.GetValue());
  const float cellSize = InGameReferenceManager::BlockGrid().CellSize();
  bounds = Rect::Around(centers.Center(), centers.Size() + cellSize);
  reach = GetReach(*level.GetValue(), bounds, cellSize);
  FindWhatToKeepClear(*level.GetValue(), cellSize);
  // What is locked is not there to stand anywhere.
  const LevelInformation& information = Progress().currentLevel.GetValue();
  const bool hasTopBar = Unlockables().IsUnlocked(UnlockableItem::LevelUI, information.packIndex);
  dots = information.isFreePlay || !hasTopBar ? 0 : LevelPackManager::CurrentPackLevelCount();
  hasHint = Unlockables().IsUnlocked(UnlockableItem::PowerupRow, information.packIndex);
  GetObject().SetPosition(bounds.Center());
  FixZoom();
  Screen::OnResized().AddListener(this, &FixCameraForLevel::FixZoom);
}

void FixCameraForLevel::ResetObject() {
  GetObject().SetPosition({});
  Screen::OnResized().RemoveListeners(this);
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

void FixCameraForLevel::FixZoom() {
  const float tallness = BASE_ASPECT / Screen::Aspect();
  const float byTable = GetCorrectCameraSize(GetGridSizeBasedOnWidth(bounds.Width())) * tallness;
  // The interface grows with the width of a tall screen, and with the height of a wide one. Of the half of the view
  // above the camera, all but what the top bar takes is free, and likewise below it.
  const float hudShare = 2 / (kReferenceHeight * std::max(tallness, 1.0f));
  const float aboveFree = 1 - hudTop * hudShare;
  const float belowFree = 1 - hudBottom * hudShare;
  const Vector2 center = bounds.Center();
  const float byHeight = std::max((reach.max.y - center.y) / aboveFree, (center.y - reach.min.y) / belowFree);
  float size = std::max({byTable, byHeight, bounds.Width() / 2 / Screen::Aspect()});
  std::optional<HudPlaces> places = PlaceHud(size, hudShare * size);
  for (int shrinks = 0; !places && shrinks < kMostShrinks; ++shrinks) {
    size *= kShrink;
    places = PlaceHud(size, hudShare * size);
  }
  camera.SetOrthographicSize(size);
  CurrentHudPlaces() = places.value_or(HudPlaces{});
}

void FixCameraForLevel::FindWhatToKeepClear(ILevelSave& level, float cellSize) {
  kept.clear();
  tracksUp.clear();
  const auto keep = [&](Vector2Int cell) { kept.push_back(Rect::Around(Vector2(cell) * cellSize, Vector2(cellSize))); };
  for (IBlockSave& block : level.Blocks()) keep(block.GridPosition());
  for (IRibbonSave& ribbon : level.Tavrin()) {
    if (ribbon.Points().empty()) continue;
    const std::pair<Vector2Int, Direction> ends[] = {{ribbon.Points().front(), ribbon.StartDirection()},
                                                     {ribbon.ExitCell(), ribbon.ExitDirection()}};
    for (const auto& [end, away] : ends) {
      keep(end);
      for (int step = 1; step <= kClearTrackCells; ++step) keep(end + ToVectorInt(away) * step);
      if (away == Direction::Up) {
        const float x = static_cast<float>(end.x) * cellSize;
        tracksUp.emplace_back(x - cellSize / 2, x + cellSize / 2);
      }
    }
  }
}

std::optional<HudPlaces> FixCameraForLevel::PlaceHud(float size, float unit) const {
  // All in pixels of the reference screen, up from the middle of its bottom edge.
  const Vector2 origin = bounds.Center() - Vector2(0, size);
  std::vector<Rect> clear;
  clear.reserve(kept.size());
  for (const Rect& box : kept) clear.push_back({(box.min - origin) / unit, (box.max - origin) / unit});
  const float halfWidth = size * Screen::Aspect() / unit;
  const float top = 2 * size / unit;
  const auto isFree = [&](const Rect& box) {
    return std::ranges::none_of(clear, [&](const Rect& other) { return other.Overlaps(box); });
  };

  HudPlaces places;
  const auto restartAt = [&](bool left) {
    const float x = halfWidth + kRestartButtonPosition.x;
    return Rect::Around({left ? -x : x, kRestartButtonPosition.y}, kRestartButtonSize);
  };
  if (!isFree(restartAt(false))) {
    if (!isFree(restartAt(true))) return std::nullopt;
    places.restartOnLeft = true;
  }
  const Rect restart = restartAt(places.restartOnLeft);
  const auto hintAt = [&](float x) { return Rect::Around(kHintButtonPosition + Vector2(x, 0), kHintButtonSize); };
  if (hasHint) {
    const std::optional<float> hintX = NearestFree(
        halfWidth - kHintButtonSize.x / 2, [&](float x) { return isFree(hintAt(x)) && !hintAt(x).Overlaps(restart); });
    if (!hintX) return std::nullopt;
    places.hintX = *hintX;
  }

  if (dots > 0) {
    const float width = kDotSize.x * static_cast<float>(dots) + kDotsRim * 2;
    const auto dotsAt = [&](float x) { return Rect::Around({x, top + kDotsPosition.y}, {width, kDotSize.y}); };
    const std::optional<float> dotsX = NearestFree(halfWidth - width / 2, [&](float x) {
      const Rect box = dotsAt(x);
      return isFree(box) && std::ranges::none_of(tracksUp, [&](const std::pair<float, float>& track) {
               return (track.first - origin.x) / unit < box.max.x && (track.second - origin.x) / unit > box.min.x;
             });
    });
    if (!dotsX) return std::nullopt;
    places.dotsX = *dotsX;
  }
  return places;
}

float FixCameraForLevel::GetCorrectCameraSize(GridSize size) const {
  const auto zoom = zooms.find(size);
  if (zoom == zooms.end()) throw std::out_of_range(fmt::format("Zoom not configured for GridSize {}", size));
  return zoom->second + (TabletCheck::IsTablet() ? tabletPadding : 0);
}

}  // namespace tavrin
