#include "gameplay/level/fix_camera_for_level.h"

#include "core/data/json_field.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "gameplay/board/block_grid.h"
#include "gameplay/level/in_game_reference_manager.h"
#include "state/application/tablet_check.h"

namespace tavrin {
namespace {

constexpr float kReferenceHeight = 1920;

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
  camera.SetOrthographicSize(std::max({byTable, byHeight, bounds.Width() / 2 / Screen::Aspect()}));
}

float FixCameraForLevel::GetCorrectCameraSize(GridSize size) const {
  const auto zoom = zooms.find(size);
  if (zoom == zooms.end()) throw std::out_of_range(fmt::format("Zoom not configured for GridSize {}", size));
  return zoom->second + (TabletCheck::IsTablet() ? tabletPadding : 0);
}

}  // namespace tavrin
