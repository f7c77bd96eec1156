#pragma once

#include "core/animation/tween_param_set.h"
#include "core/events/game_event.h"
#include "core/pooling/lifecycle_interfaces.h"
#include "engine/canvas/ui_rect.h"
#include "engine/time/tween.h"

namespace tavrin {

class Animator;
class AudioSource;
class Button;
class TextLabel;

/// Takes the build button's place once the town is finished. It banks the player's stars and shows their sum.
class StarBankButton final : public Component, public virtual IReset {
 public:
  struct Config {
    Animator* animator = nullptr;
    Button* button = nullptr;
    TextLabel* starLabel = nullptr;
    AudioSource* clickSound = nullptr;
  };

  explicit StarBankButton(const Config& config) : config(config) {}

  void Init();
  void ResetObject() override;

  bool Shown() const { return shown; }
  void UpdateAnimator();
  void UpdateLabel();
  void Clicked();
  void PlayImpact();

 private:
  Config config;
  bool shown = false;
};

/// A new child that fills `parent`.
StarBankButton& AddStarBankButton(Object& parent);

/// A counter of the player's score on the leaderboard, which can show what was just gained.
class LeaderboardTrophyLabel final : public Component, public virtual IReset {
 public:
  struct Config {
    TextLabel* label = nullptr;
    UIRect* iconTransform = nullptr;
    TweenParamSet animationParam{0.6f, Ease::OutQuad};
    bool autoUpdate = true;
    /// With the trigger "Show".
    Animator* rewardAnimator = nullptr;
    TextLabel* rewardAmountLabel = nullptr;
    /// These two are optional.
    IntGameEvent* setValueEvent = nullptr;
    GameEvent* updateValueEvent = nullptr;
  };

  explicit LeaderboardTrophyLabel(const Config& config) : config(config) {}

  void Init();
  void ResetObject() override;

  int DisplayedValue() const { return currentValue; }
  static int ActualValue();
  UIRect& IconTransfrom() const { return *config.iconTransform; }
  /// The anchored position that puts `other` on the icon.
  Vector2 IconAnchoredPosition(const UIRect& other) const;

  void SetCurrentValue(int value);
  void SetAutoUpdate(bool value);
  void AnimateToCurrentValue() { AnimateToValue(ActualValue()); }
  void AnimateToValue(int target);
  /// Shows the gain, and counts up to it.
  void UpdateValue();
  void ShowRewardedAmount(int amount);

 private:
  void ValueChanged();

  Config config;
  int currentValue = 0;
  Tween animationTween;
};

}  // namespace tavrin
