#pragma once

#include <map>

#include "core/grid/grid_size.h"
#include "core/pooling/lifecycle_interfaces.h"
#include "engine/scene/component.h"
#include "state/levels/level.h"

namespace tavrin {

class Camera;

/// Centres the camera of its object on the level, and zooms by the level's width. A board too tall for that zoom is
/// shown smaller, so that it stays clear of the HUD.
class FixCameraForLevel final : public Component, public virtual IReset {
 public:
  /// Width over height of the screen that the zooms are given for.
  static constexpr float BASE_ASPECT = 0.5625f;

  /// Reads `assets/tuning/camera.json`.
  FixCameraForLevel(Camera& camera, const ILevelSaveGameSetting& level);

  void Init();
  void ResetObject() override;

  Vector2 LevelCenterPosition() const { return bounds.Center(); }

  /// Through the centres of the origin, the blocks and the exits.
  static Rect GetLevelBound(ILevelSave& level);
  /// The smallest size of enough columns, or else the largest.
  static GridSize GetGridSizeBasedOnWidth(float width);

 private:
  void FixZoom();
  float GetCorrectCameraSize(GridSize size) const;

  Camera& camera;
  const ILevelSaveGameSetting& level;
  /// Half the height of the view at `BASE_ASPECT`, in cells.
  std::map<GridSize, float> zooms;
  float tabletPadding = 0;
  /// What the HUD takes at the top and again at the bottom, in pixels of a screen of 1080x1920.
  float hudHeight = 0;
  Rect bounds;
};

}  // namespace tavrin
