#pragma once

#include <vector>

#include "core/pooling/lifecycle_interfaces.h"
#include "engine/animation/animator_parameter.h"
#include "engine/canvas/placement.h"
#include "engine/scene/component.h"

namespace tavrin {

class Animator;
class Image;
class TextLabel;

/// Shows what the level timer has left, as minutes and seconds and as a bar. It reads 00:00 until the clock starts.
class LevelTimerUI final : public Component, public virtual IReset {
 public:
  static constexpr AnimatorParameter ANIM_RESET{"Reset"};
  static constexpr AnimatorParameter ANIM_PAUSED{"Paused"};
  static constexpr AnimatorParameter ANIM_TIME{"TimeLeft"};
  static constexpr AnimatorParameter ANIM_START_TIMER{"StartTimer"};
  static constexpr AnimatorParameter ANIM_USED_BOOSTER{"UsedBooster"};
  static constexpr AnimatorParameter ANIM_LEVEL_COMPLETED{"LevelCompleted"};

  struct Config {
    Animator* animator = nullptr;
    /// It draws its own outline.
    TextLabel* timeLabel = nullptr;
    std::vector<Image*> fillImages;
  };

  explicit LevelTimerUI(Config config) : config(std::move(config)) {}

  void Init();
  void ResetObject() override;

  bool Active() const { return active; }
  /// The whole pack is.
  bool LevelCompleted() const { return levelCompleted; }

 private:
  void StartTimerUI();
  void ExtraTimePerLevel();
  void ExtraTime();
  void OnLevelPackComplete();

  void StartRoutines();
  Routine UpdateLabel();
  Routine UpdateProgressBar();
  void ShowTimeLeft();
  void ShowFill();
  void SetTimeLeft(float seconds);
  void SetTimeLabel(int minutes, int seconds);
  void SetFill(float fill);

  Config config;
  bool active = false;
  bool levelCompleted = false;
};

/// It has its own size.
LevelTimerUI& AddLevelTimerUI(Object& parent, Placement placement);

}  // namespace tavrin
