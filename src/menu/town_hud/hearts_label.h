#pragma once

#include "core/game/game_state.h"
#include "engine/animation/animator.h"
#include "engine/canvas/button.h"
#include "state/application/routine_runner.h"
#include "ui/kit/piece.h"
#include "ui/labels/currency_label.h"

namespace tavrin {

/// The time until the next heart, or "FULL". It rests during a level.
class HeartsTimerLabel final : public Component, public virtual IReset {
 public:
  explicit HeartsTimerLabel(TextLabel& label) : label(label) {}

  void Init();
  void ResetObject() override;
  void UpdateLabel();
  void StopTimerRoutine() { timerRoutine.Stop(); }
  void GameStateChanged(GameState state);
  void HeartValueChanged();

 private:
  Routine CountDown();

  TextLabel& label;
  CustomRoutine timerRoutine;
};

/// A tap on the hearts offers more, or says that they are full.
class HeartsClickBehaviour final : public Component, public virtual IReset {
 public:
  /// The toast is optional, and has the trigger "Show".
  HeartsClickBehaviour(Button& button, Animator* maxHeartToast) : button(button), maxHeartToast(maxHeartToast) {}

  void Init() { button.OnClick().AddListener(this, &HeartsClickBehaviour::Clicked); }
  void ResetObject() override { button.OnClick().RemoveListeners(this); }
  void Clicked();

 private:
  Button& button;
  Animator* maxHeartToast;
};

/// The heart counter with its timer.
class HeartsLabel final : public CurrencyLabel {
 public:
  struct Parts {
    /// It has the trigger "Show".
    Animator* labelAnimator = nullptr;
    /// These repeat the number.
    std::vector<TextLabel*> labels;
    HeartsTimerLabel* timerLabel = nullptr;
    /// Optional.
    HeartsClickBehaviour* clickBehaviour = nullptr;
  };

  HeartsLabel(const Config& config, Parts parts) : CurrencyLabel(config), parts(std::move(parts)) {}

  void Init() override;
  void ResetObject() override;
  void HeartAdded();

 private:
  void UpdateLabel() override;

  Parts parts;
};

/// A pill with a `HeartsLabel`, which the owner starts. If it is `tappable`, its button is called "Hearts".
kit::Piece HeartsCounter(bool tappable);

}  // namespace tavrin
