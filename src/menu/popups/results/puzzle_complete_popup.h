#pragma once

#include "core/events/game_event.h"
#include "engine/scene/template.h"
#include "engine/time/task.h"
#include "engine/time/tween.h"
#include "ui/haptics/haptic.h"
#include "ui/popups/popup_base.h"

namespace tavrin {

class Button;
class TextLabel;

/// The player has skipped the score screen's opening.
GameEvent& SkipScoreScreenEvent();

/// A circle for each level of the pack, of which one more is filled, and the time that the next level gets.
class PuzzleCompleteCircles final : public Component, public virtual IReset {
 public:
  struct Config {
    /// Has the bools "Shown" and "Completed" and the trigger "Skip".
    Animator* mainAnimator = nullptr;
    /// Has the number "Progress" and the bool "Completed".
    Animator* circleAnimator = nullptr;
    /// As many as the longest pack has levels.
    std::vector<Object*> circles;
    TextLabel* timeLabel = nullptr;
    float delayForMain = 0.2f;
    float delayForCircle = 0.7f;
  };

  explicit PuzzleCompleteCircles(Config config) : config(std::move(config)) {}

  void Init();
  void ResetObject() override;
  void Show();
  void Hide();

  /// Starts the next level's clock, once after each `Hide` that leads to one.
  void TriggerExtraTimeEvent();

 private:
  void SetCircles(int filled, bool completed);

  Config config;
  Tween mainWait;
  Tween circleWait;
  bool extraTimeDue = false;
};

class PuzzleCompleteCircleHaptic final : public Component {
 public:
  void PlayHaptic();

 private:
  Haptic circleHaptic{HapticPreset::LightImpact};
};

/// Follows each solved level, and leaves the trains in sight. A tap leads to the next level, or to the pack's score.
class PuzzleCompletePopup final : public PopupBase {
 public:
  /// Real seconds from the tap to the next level; and from the score screen's opening to this popup's end.
  static constexpr float kDelayToLoadLevel = 0.5f;
  static constexpr float kDelayAfterCompleteHide = 1.5f;

  struct Config {
    PuzzleCompleteCircles* puzzleCompleteUI = nullptr;
    Button* button = nullptr;
    /// Has the bool "Shown" and the number "Progress".
    Animator* tickAnimator = nullptr;
  };

  PuzzleCompletePopup(const PopupParts& parts, const Config& config) : PopupBase(parts), config(config) {}

  void Init() override;
  void ResetObject() override;
  void Show() override;

 private:
  Task<> Clicked();

  Config config;
  Tween waitTween;
};

Template<PuzzleCompletePopup> PuzzleCompletePopupTemplate();

}  // namespace tavrin
