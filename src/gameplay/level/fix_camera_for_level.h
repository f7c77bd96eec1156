#pragma once

#include <map>
#include <optional>
#include <vector>

#include "core/grid/grid_size.h"
#include "core/pooling/lifecycle_interfaces.h"
#include "engine/scene/component.h"
#include "gameplay/hud/hud_layout.h"
#include "state/levels/level.h"

namespace tavrin {

class Camera;

/// Centres the camera of its object on the level, and zooms by the level's width. A board too tall for that zoom is
/// shown smaller, so that it stays clear of the HUD: its cells, its exits, and the head of each train that waits below
/// or above its start. The hint and restart buttons and the progress dots then move aside to where they lie on none of
/// the cells, exits and first cells of each track, nor the dots on any track; where there is no such place, the board
/// is shown smaller still.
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
  /// What must stay clear of the HUD: the bounds, grown by half the cell beyond each start that leads up or down,
  /// where the train's head waits. Track that leads sideways runs off the screen's edges anyway.
  static Rect GetReach(ILevelSave& level, Rect bounds, float cellSize);
  /// The smallest size of enough columns, or else the largest.
  static GridSize GetGridSizeBasedOnWidth(float width);

 private:
  void FixZoom();
  float GetCorrectCameraSize(GridSize size) const;
  /// What the HUD must keep clear of, in world units: each cell and exit, and the first cells of each track.
  void FindWhatToKeepClear(ILevelSave& level, float cellSize);
  /// Where the HUD can stand with the camera at `size`, if anywhere. `unit` is the world's length of a pixel of the
  /// reference screen.
  std::optional<HudPlaces> PlaceHud(float size, float unit) const;

  Camera& camera;
  const ILevelSaveGameSetting& level;
  /// Half the height of the view at `BASE_ASPECT`, in cells.
  std::map<GridSize, float> zooms;
  float tabletPadding = 0;
  /// What the HUD takes at the top, with the progress dots, and at the bottom, with the hint button, in pixels of a
  /// screen of 1080x1920.
  float hudTop = 0;
  float hudBottom = 0;
  Rect bounds;
  Rect reach;
  std::vector<Rect> kept;
  /// The spans across of the tracks that run up off the board, which the dots keep clear of all the way to the top.
  std::vector<std::pair<float, float>> tracksUp;
  int dots = 0;
  bool hasHint = false;
};

}  // namespace tavrin
