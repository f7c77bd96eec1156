#pragma once

#include <map>
#include <optional>
#include <vector>

#include "core/grid/grid_size.h"
#include "core/pooling/lifecycle_interfaces.h"
#include "engine/scene/component.h"
#include "gameplay/hud/hud_layout.h"
#include "gameplay/level/board_clearance.h"
#include "state/levels/level.h"

namespace tavrin {

class Camera;

/// Centres the camera of its object on the level, and zooms by the level's width. A board too tall for that zoom is
/// shown smaller, so that it stays clear of the HUD: its cells, its exits, and the head of each train that waits below
/// or above its start. The hint and restart buttons and the progress dots then move aside to where they lie on none of
/// the cells and exits, nor on any lane that a train waits on or leaves by, all the way to the screen's edge; where
/// there is no such place, the board is shown smaller still. It fits the board again whenever the screen changes size.
class FixCameraForLevel final : public Component, public virtual IReset {
 public:
  /// Width over height of the screen that the zooms are given for.
  static constexpr float BASE_ASPECT = 0.5625f;

  /// As `assets/tuning/camera.json` gives them.
  struct Tuning {
    /// Half the height of the view at `BASE_ASPECT`, in cells.
    std::map<GridSize, float> zooms;
    float tabletPadding = 0;
    /// What the HUD takes at the top, with the progress dots, and at the bottom, with the hint button, in pixels of a
    /// screen of 1080x1920.
    float hudTop = 0;
    float hudBottom = 0;

    static Tuning Load();
  };

  /// What of the HUD stands over the board.
  struct Hud {
    int dots = 0;
    bool hint = false;
    bool topBar = true;
  };

  /// How the board is shown: the camera's orthographic size, where the HUD's movable parts go, and the view of the
  /// board that the lessons and notices find their places in. `placed` is false where the HUD found no room even with
  /// the board at its smallest.
  struct Fit {
    float size = 0;
    HudPlaces places;
    BoardView view;
    bool placed = false;
    /// The place that each of the overlays was given; one that found none is missing.
    std::map<const void*, std::size_t> overlayPlaces;
  };

  /// The fit of that level on a screen of that width over height, with the camera on the middle of the level. The
  /// overlays are as `BoardOverlays` holds them: where they find no room, the board is shown smaller as far as that
  /// gives them room.
  static Fit FitBoard(const Tuning& tuning, ILevelSave& level, float aspect, bool tablet, Hud hud,
                      const OverlayWants& overlays = {});

  /// Reads `assets/tuning/camera.json`.
  FixCameraForLevel(Camera& camera, const ILevelSaveGameSetting& level);

  void Init();
  void ResetObject() override;

  Vector2 LevelCenterPosition() const { return center; }

  /// Through the centres of the origin, the blocks and the exits.
  static Rect GetLevelBound(ILevelSave& level);
  /// What must stay clear of the top and bottom bars: the bounds, grown by half the cell beyond each start that leads
  /// up or down, where the train's head waits.
  static Rect GetReach(ILevelSave& level, Rect bounds, float cellSize);
  /// The smallest size of enough columns, or else the largest.
  static GridSize GetGridSizeBasedOnWidth(float width);

 private:
  void FixZoom();

  Camera& camera;
  const ILevelSaveGameSetting& level;
  Tuning tuning;
  Hud hud;
  Vector2 center;
};

}  // namespace tavrin
