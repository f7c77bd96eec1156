#pragma once

#include <vector>

#include "gameplay/level/input_receiver.h"
#include "gameplay/ribbon/ribbon_mechanic.h"
#include "state/levels/level.h"

namespace tavrin {

class RibbonInputHandler;

// A ribbon is pulled back one point at once, and then one in each fixed step.

/// The tap target on one point of a ribbon, which asks to cut the ribbon back to there.
class ResetRibbonPoint final : public Component, public IInputReceiver, public virtual IReset {
 public:
  void Init(int pointIndex, IRibbon& owner, const RibbonInputHandler& handler);
  void ResetObject() override;

  bool Active() const override;
  int Priority() const override { return 9; }
  void OnFingerDown(const Finger& finger) override;

 private:
  int index = -1;
  IRibbon* ribbon = nullptr;
  const RibbonInputHandler* inputHandler = nullptr;
};

/// Keeps a tap target on every point but the head, and answers `ResetRibbonToPointSignal`, whatever the move rules say.
class ResetRibbonToPoint final : public RibbonMechanicsBase {
 public:
  explicit ResetRibbonToPoint(Template<ResetRibbonPoint> pointTemplate) : pointTemplate(std::move(pointTemplate)) {}

  void Init(IRibbon& owner) override;
  void ResetObject() override;

 private:
  void CreatePoints(IRibbon& changed);
  void KeepPoints(int count);
  void ResetToPoint(IRibbon& asked, int index);

  Template<ResetRibbonPoint> pointTemplate;
  const RibbonInputHandler* inputHandler = nullptr;
  std::vector<ResetRibbonPoint*> points;
};

Template<ResetRibbonToPoint> ResetRibbonToPointTemplate();

/// Pulls its ribbon back to the start when the level restarts.
class ResetRibbonOnRestart final : public RibbonMechanicsBase {
 public:
  void Init(IRibbon& owner) override;
  void ResetObject() override;

 private:
  void ResetToStart();
};

/// The same on `ResetAllTavrinToStartSignal`, for debugging.
class ResetAllTavrinToStart final : public RibbonMechanicsBase {
 public:
  void Init(IRibbon& owner) override;
  void ResetObject() override;

 private:
  void ResetToStart();

  RoutineHandle moveRoutine;
};

/// Can draw a stored solution, for debugging. `CompleteAllTavrinSignal` is heard, but does not start that.
class CompleteAllTavrin final : public RibbonMechanicsBase {
 public:
  void Init(IRibbon& owner) override;
  void ResetObject() override;

  ILevelSave* LevelSave() const { return levelSave; }
  void SetLevelSave(ILevelSave& level) { levelSave = &level; }

  /// Pulls the ribbon back to its start, and then leads it along the record's points.
  Routine Replay(RibbonSaveClass record);

 private:
  void FinishRibbon() {}

  ILevelSave* levelSave = nullptr;
};

}  // namespace tavrin
