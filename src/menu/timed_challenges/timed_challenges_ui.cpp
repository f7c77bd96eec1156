/*
 * Builds the panel of daily and weekly challenges from a tuning file and controls when the coin
 * counter may move after a challenge is completed. The reward effect listens to the same two
 * signals as the tiles: a completion freezes the counter, and the next transition decides whether
 * to start a delayed effect or let the counter go.
 */
#include "menu/timed_challenges/timed_challenges_ui.h"

#include "core/animation/animation_settings.h"
#include "core/data/json_field.h"
#include "core/signals/application_signals.h"
#include "core/signals/level_signals.h"
#include "ui/kit/kit.h"
#include "ui/labels/currency_label.h"

namespace tavrin {

using namespace kit;

void TimedChallengeRewardEffect::Init(std::vector<TimedChallengeButton*> buttons) {
  timedChallengeButtons = std::move(buttons);
  challengeCompleted = false;
  Signal::Get<TimedChallengeCompletedSignal>().AddListener(this, &TimedChallengeRewardEffect::ChallengeCompleted);
  Signal::Get<MenuScreenSignal>().AddListener(this, &TimedChallengeRewardEffect::OnTransition);
}

void TimedChallengeRewardEffect::ResetObject() {
  waitTween.Kill();
  Signal::RemoveListeners<TimedChallengeCompletedSignal, MenuScreenSignal>(this);
}

// One completion is remembered at a time, so a second one before the awards screen opens replaces
// the mode and difficulty of the first.
void TimedChallengeRewardEffect::ChallengeCompleted(TimedChallengeMode mode, ChallengeDifficulty difficulty) {
  challengeCompleted = true;
  completedChallengeMode = mode;
  completedChallengeDifficulty = difficulty;
  // Stops the label from following the wallet, so that it keeps showing the old total.
  coinLabel.SetAutoUpdate(false);
}

void TimedChallengeRewardEffect::OnTransition(MenuScreen, MenuScreen to) {
  if (to == MenuScreen::Awards && challengeCompleted) {
    waitTween.Kill();
    waitTween = Tween::DelayedCall(this, CommonAnimationSettings::Instance().menuTransition.time + 0.1f, [this] {
                  PlayCoinEffect();
                }).SetRealTime();
    // Returns before the counter is released, so it stays frozen while the delayed effect is
    // waiting.
    return;
  }
  // Reached on a move to any other screen, or to the awards screen with nothing completed. The
  // counter follows the wallet again, and an effect still waiting is dropped.
  coinLabel.SetAutoUpdate(true);
  waitTween.Kill();
}

// Init is not called here: the returned TimedChallengesUI does that for its buttons when its own
// Init is called.
TimedChallengesUI& AddTimedChallengesPanel(Object& parent) {
  struct Entry {
    ChallengeDifficulty difficulty;
    int unlockLevel, daily, weekly;
  };
  std::vector<Entry> entries;
  for (const JsonField& json : LoadTuning("timed_challenges").Items()) {
    json.AllowOnly({"difficulty", "unlockLevel", "daily", "weekly"});
    const auto difficulty = json["difficulty"].As<ChallengeDifficulty>();
    // None can be read as a value of the enum but is no challenge, so it is turned down here along
    // with the other bad input.
    if (difficulty == ChallengeDifficulty::None) json["difficulty"].Fail("is no difficulty");
    // An unlock level below 1 is refused because the button subtracts 1 from it to get a list
    // position, and level 1 becomes position 0.
    entries.push_back(
        {difficulty, json["unlockLevel"].AtLeast(1), json["daily"].AtLeast(0), json["weekly"].AtLeast(0)});
  }

  Pieces tiles;
  for (const Entry& entry : entries) {
    // Daily comes before weekly because the grid has two columns and fills row by row, which puts
    // the tiles under their headings. Six entries make twelve tiles in six rows.
    for (const TimedChallengeMode mode : {TimedChallengeMode::Daily, TimedChallengeMode::Weekly}) {
      const int prize = mode == TimedChallengeMode::Daily ? entry.daily : entry.weekly;
      tiles.push_back(TimedChallenge(mode, entry.difficulty, prize, entry.unlockLevel));
    }
  }
  Object& panel = Column({Banner(Keys::TimedChallenge_Title, Tone::Orange, 960),
                          Row({Heading(Keys::TimedChallenge_Mode_Daily, 52).Width(440),
                               Heading(Keys::TimedChallenge_Mode_Weekly, 52).Width(440)},
                              24),
                          Tiles(2, {440, 200}, tiles, 24)},
                         20)
                      .Wide()
                      .Named("TimedChallenges")
                      .AddTo(parent);
  std::vector<TimedChallengeButton*> buttons;
  // The button components do not exist until AddTo has built the panel, so they are collected from
  // the finished objects.
  panel.ForEachInChildren<TimedChallengeButton>([&](TimedChallengeButton& button) { buttons.push_back(&button); });
  return panel.Add<TimedChallengesUI>(std::move(buttons));
}

}  // namespace tavrin
