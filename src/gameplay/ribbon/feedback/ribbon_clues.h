#pragma once

#include <optional>

#include "gameplay/ribbon/ribbon_mechanic.h"
#include "state/levels/level.h"

namespace tavrin {

class Animator;
class SpriteRenderer;

/// After a spell without a drag, points one ribbon a step along its solution, or back if it has left that.
class RibbonClueFinder final : public PooledComponent<> {
 public:
  /// In seconds.
  explicit RibbonClueFinder(float waitTime) : waitTime(waitTime) {}

  void Init(ILevelSave& save);
  void ResetObject() override;

 private:
  void OnUpdate() override;
  void StartedDrag();
  void EndedDrag();
  void GamePaused(bool value) { paused = value; }
  void OnLevelEnded();
  void ShowClue() const;
  static std::optional<Direction> ClueFor(IRibbon& ribbon);

  float waitTime;
  ILevelSave* levelSave = nullptr;
  float timer = 0;
  bool active = false;
  bool paused = false;
};

/// The arrow at a ribbon's head that shows a clue.
class RibbonClueAnimation final : public RibbonMechanicsBase {
 public:
  RibbonClueAnimation(Animator& animator, SpriteRenderer& spriteRenderer)
      : animator(animator), spriteRenderer(spriteRenderer) {}

  void Init(IRibbon& owner) override;
  void ResetObject() override;

 private:
  void ShowClue(IRibbon& other, Direction direction);
  void HideClue();
  void OnLevelEnded();
  void SetColor();

  Animator& animator;
  SpriteRenderer& spriteRenderer;
  Direction lastDirection = Direction::Up;
  bool isActive = false;
};

Template<RibbonClueFinder> RibbonClueFinderTemplate();
Template<RibbonClueAnimation> RibbonClueAnimationTemplate();

}  // namespace tavrin
