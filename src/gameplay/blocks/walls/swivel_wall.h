#pragma once

#include <array>
#include <vector>

#include "core/animation/tween_param_set.h"
#include "core/grid/orientation.h"
#include "engine/time/tween.h"
#include "gameplay/blocks/appearing_mechanic.h"
#include "gameplay/ribbon/ribbon_signals.h"

namespace tavrin {

class AudioSource;
class SortingGroup;

/// A wall two cells long that pivots on the top left corner of its block. A step across it pushes it a quarter turn
/// round, and it stays so until the level is built again.
class SwivelWall final : public AppearingBlockMechanic, public IWorldRibbonBlocker {
 public:
  struct Config {
    Animator* animator = nullptr;
    std::vector<Object*> rotatePoints;
    TweenParamCurveSet rotateParam{0.25f, CurveOf(Ease::OutBack)};
    AudioSource* rotateSound = nullptr;
    SortingGroup* sortingGroup = nullptr;
  };

  explicit SwivelWall(Config config) : AppearingBlockMechanic(*config.animator), config(std::move(config)) {}

  void Init(IBlock& owner, Orientation rotation);
  void ResetObject() override;

  /// Refuses a step across the wall while a ribbon stands where the wall would swing.
  bool ShouldBlock(const IRibbon& ribbon, Vector2Int currentPos, Vector2Int nextPos) const override;
  bool IsPassingThroughWall(Vector2Int currentPos, Vector2Int nextPos) const;
  bool CanWallRotate(Vector2Int startPos) const;

  Orientation CurrentOrientation() const { return currentOrientation; }
  /// The square around the pivot, anticlockwise from its block.
  const std::array<Vector2Int, 4>& AffectedPositions() const { return affectedPositions; }

 private:
  /// -1 outside the square.
  int IndexOf(Vector2Int position) const;
  Vector2Int CellAt(int loopingIndex) const;
  void RibbonMoved(const RibbonMoveData& data);
  void UpdateSpritesOrder();
  void ShowAngle(float degrees);

  Config config;
  Orientation currentOrientation = Orientation::Horizontal;
  std::array<Vector2Int, 4> affectedPositions{};
  /// Turns add up in `restingAngle`, so one that begins during another still ends square.
  float restingAngle = 0;
  float shownAngle = 0;
  Tween rotationTween;
};

Template<SwivelWall> SwivelWallTemplate();

}  // namespace tavrin
