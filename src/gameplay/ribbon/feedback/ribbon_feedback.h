#pragma once

#include "gameplay/level/level_clear_condition.h"
#include "gameplay/ribbon/ribbon_mechanic.h"
#include "gameplay/ribbon/ribbon_signals.h"
#include "gameplay/ribbon/rules/ribbon_event_receivers.h"
#include "gameplay/ribbon/rules/ribbon_tests.h"

namespace tavrin {

class Animator;
class AudioSource;

/// A budget of moves, the length of the stored solution. No rule holds a ribbon to it, so nothing counts it down.
class RibbonCounter final : public RibbonMechanicsBase,
                            public IRibbonTest,
                            public IRibbonEventReceiver,
                            public ILevelClearCondition {
 public:
  using RibbonMechanicsBase::Init;
  void Init(IRibbon& owner, int counter);
  void ResetObject() override;

  int Max() const { return max; }
  /// The moves left.
  int Count() const { return count; }

  void AddedPoint(Ribbon& line, Vector2Int point) override;
  void RemovedPoint(Ribbon& line, Vector2Int point) override;
  bool TestRibbon(const IRibbon&, Vector2Int) const override { return true; }
  bool TestLevelClearedCondition() const override { return true; }

 private:
  void Announce() const;

  int max = -1;
  int count = -1;
};

class RibbonSounds final : public RibbonMechanicsBase {
 public:
  struct Config {
    AudioSource* holdSound = nullptr;
    AudioSource* moveForwardSound = nullptr;
    AudioSource* moveBackwardSound = nullptr;
    AudioSource* correctExitSound = nullptr;
    AudioSource* incorrectExitSound = nullptr;
    /// A step that the rules refuse: the haptic's twin, for a machine that cannot vibrate.
    AudioSource* blockedSound = nullptr;
  };

  explicit RibbonSounds(Config config) : config(config) {}

  void Init(IRibbon& owner) override;
  void ResetObject() override;

 private:
  void PlayMove(const RibbonMoveData& move);
  void PlayHold(IRibbon& other, const Finger&) { PlayIfMine(other, *config.holdSound); }
  void PlayCorrectExit(IRibbon& other) { PlayIfMine(other, *config.correctExitSound); }
  void PlayInCorrectExit(IRibbon& other) { PlayIfMine(other, *config.incorrectExitSound); }
  void PlayBlocked(IRibbon& other, Vector2Int) { PlayIfMine(other, *config.blockedSound); }
  void PlayIfMine(const IRibbon& other, AudioSource& sound) const;

  Config config;
};

/// Each answers for every ribbon on the board.
class RibbonHaptics final : public RibbonMechanicsBase {
 public:
  void Init(IRibbon& owner) override;
  void ResetObject() override;

 private:
  void StartedDragging();
  void WrongMove();
  void AttachedToExit();
  void RibbonMoved(IRibbon& other);
};

/// Marks, once the ribbon has left its start, the place to tap to take it all the way back.
class RibbonStartArrow final : public RibbonMechanicsBase {
 public:
  explicit RibbonStartArrow(Animator& animator) : animator(animator) {}

  void Init(IRibbon& owner) override;
  void ResetObject() override;

 private:
  void RibbonPositionChanged(IRibbon& other);

  Animator& animator;
};

Template<RibbonSounds> RibbonSoundsTemplate();
Template<RibbonStartArrow> RibbonStartArrowTemplate();

}  // namespace tavrin
