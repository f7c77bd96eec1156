#pragma once

#include <vector>

#include "core/game/game_state.h"
#include "engine/time/tween.h"
#include "menu/timed_challenges/timed_challenge_button.h"

namespace tavrin {

class CurrencyLabel;

/// The panel of daily and weekly challenges for the awards screen.
class TimedChallengesUI final : public Component, public virtual IReset {
 public:
  explicit TimedChallengesUI(std::vector<TimedChallengeButton*> challengeButtons)
      : challengeButtons(std::move(challengeButtons)) {}

  const std::vector<TimedChallengeButton*>& Buttons() const { return challengeButtons; }

  void Init() {
    for (TimedChallengeButton* button : challengeButtons) button->Init();
  }
  void ResetObject() override {
    for (TimedChallengeButton* button : challengeButtons) button->ResetObject();
  }

 private:
  std::vector<TimedChallengeButton*> challengeButtons;
};

/// Holds the coin counter at its old total while a completed challenge waits for the awards screen, where its prize
/// is to fly in. No challenge pays yet, so nothing flies.
class TimedChallengeRewardEffect final : public Component, public virtual IReset {
 public:
  explicit TimedChallengeRewardEffect(CurrencyLabel& coinLabel) : coinLabel(coinLabel) {}

  void Init(std::vector<TimedChallengeButton*> buttons);
  void ResetObject() override;

  bool ChallengeCompletedPending() const { return challengeCompleted; }

  void ChallengeCompleted(TimedChallengeMode mode, ChallengeDifficulty difficulty);
  void OnTransition(MenuScreen from, MenuScreen to);

 private:
  void PlayCoinEffect() {}

  CurrencyLabel& coinLabel;
  std::vector<TimedChallengeButton*> timedChallengeButtons;
  bool challengeCompleted = false;
  TimedChallengeMode completedChallengeMode = TimedChallengeMode::None;
  ChallengeDifficulty completedChallengeDifficulty = ChallengeDifficulty::None;
  Tween waitTween;
};

/// The panel, with a heading, under `parent`: a column of each mode, a button to each difficulty, from
/// `tuning/timed_challenges.json`.
TimedChallengesUI& AddTimedChallengesPanel(Object& parent);

}  // namespace tavrin
