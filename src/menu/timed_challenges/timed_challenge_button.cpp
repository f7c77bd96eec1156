/*
 * Runs one challenge tile and describes the pieces it is made of. Player level, challenge progress
 * and menu transitions reach the component as events, and UpdateState turns them into the
 * animator's two bools. The flag autoUpdateState holds that step back between a completion and the
 * next visit to the awards screen. TimedChallenge describes the tile, gathers pointers to its
 * parts while it is built, and adds the component last, with its Config filled.
 */
#include "menu/timed_challenges/timed_challenge_button.h"

#include "core/animation/animation_settings.h"
#include "core/signals/application_signals.h"
#include "core/signals/level_signals.h"
#include "engine/canvas/button.h"
#include "menu/dots/notification_dot_ids.h"
#include "state/progress/timed_challenges_manager.h"
#include "state/progress/xp_manager.h"
#include "ui/kit/kit.h"
#include "ui/localization/localized_text.h"

namespace tavrin {

using namespace kit;

TimedChallengeButton::TimedChallengeButton(const Config& config)
    // The list counts from 0 and player levels from 1, so that the label names the very level that unlocks it.
    : config(config), unlockableList({{config.unlockLevel - 1, unlockableItem}}) {}

void TimedChallengeButton::Init() {
  // Must be set before PlayerLevelChanged below, whose call to UpdateState would otherwise return
  // early and leave the tile without its first look.
  autoUpdateState = true;
  config.animator->SetKeepsState(true);
  // The display gets the address of the prize inside this component's own config, which lives as
  // long as the component does.
  config.prizeDisplay->Init(&config.prize);
  config.unlockedAtLabel->SetArgs({unlockableList.GetLevelForUnlock(unlockableItem)});
  // Sets isUnlocked, which the notification check further down relies on, so it has to run before
  // that check.
  PlayerLevelChanged(XPManager::PlayerLevel());
  notificationHandler.emplace(NotificationDotIDs::AwardsMenu, NotificationDotIDs::TimeChallenges(config.difficulty),
                              *config.notificationDotSprite);
  // The dot is raised for a challenge that is open to the player and not yet done.
  if (isUnlocked && !TimedChallengesManager::IsChallengeCompleted(config.mode, config.difficulty)) {
    notificationHandler->MyTrigger()->Trigger();
  }
  config.button->OnClick().AddListener(this, &TimedChallengeButton::Clicked);
  TimedChallengesManager::OnChange().AddListener(this, &TimedChallengeButton::UpdateState);
  XPManager::OnPlayerLevelChanged().AddListener(this, &TimedChallengeButton::PlayerLevelChanged);
  Signal::Get<TimedChallengeCompletedSignal>().AddListener(this, &TimedChallengeButton::ChallengeCompleted);
  Signal::Get<MenuScreenSignal>().AddListener(this, &TimedChallengeButton::OnTransition);
}

void TimedChallengeButton::ResetObject() {
  waitTween.Kill();
  config.button->OnClick().RemoveListeners(this);
  // The manager may already be gone when the tile is reset, and then there is nothing to
  // unsubscribe from.
  if (TimedChallengesManager::Instance()) TimedChallengesManager::OnChange().RemoveListeners(this);
  XPManager::OnPlayerLevelChanged().RemoveListeners(this);
  Signal::RemoveListeners<TimedChallengeCompletedSignal, MenuScreenSignal>(this);
  // The handler is empty if Init has not run, or after an earlier reset. It is reset itself before
  // the optional destroys it.
  if (notificationHandler) notificationHandler->ResetObject();
  notificationHandler.reset();
}

void TimedChallengeButton::PlayerLevelChanged(int level) {
  // Player levels count from 1 and the list from 0, as in the constructor. With unlockLevel 5 the
  // list holds 4: a player at level 4 asks for 3 and finds it locked, while one at level 5 asks
  // for 4 and finds it open.
  isUnlocked = unlockableList.IsUnlocked(unlockableItem, level - 1);
  UpdateState();
}

void TimedChallengeButton::UpdateState() {
  // While a completion waits to be shown, changes of level or progress still arrive, and
  // isUnlocked still follows the level. The look catches up when the delayed call in OnTransition
  // runs.
  if (!autoUpdateState) return;
  const bool completed = TimedChallengesManager::IsChallengeCompleted(config.mode, config.difficulty);
  config.animator->SetBool(AnimatorConstants::Completed, completed);
  config.animator->SetBool(AnimatorConstants::Unlocked, isUnlocked);
  if (!isUnlocked || completed) config.prizeDisplay->SetCompleted();
}

void TimedChallengeButton::ChallengeCompleted(TimedChallengeMode mode, tavrin::ChallengeDifficulty difficulty) {
  // The signal reaches the tiles of other challenges too, so a tile reacts just to its own mode
  // and difficulty.
  if (!isUnlocked || mode != config.mode || difficulty != config.difficulty) return;
  autoUpdateState = false;
  // The manager's OnChange may already have set the bool to true. Clearing it here keeps the stamp
  // off whichever of the two events comes first.
  config.animator->SetBool(AnimatorConstants::Completed, false);
}

void TimedChallengeButton::OnTransition(MenuScreen from, MenuScreen to) {
  if (to == MenuScreen::Awards && isUnlocked && !autoUpdateState) {
    autoUpdateState = true;
    waitTween.Kill();
    // The wait lasts a little longer than the menu transition, so the stamp lands on a screen that
    // has come to rest: a transition of 0.4 s gives 0.5 s. Real time keeps the wait independent of
    // the game's time scale.
    waitTween = Tween::DelayedCall(this, CommonAnimationSettings::Instance().menuTransition.time + 0.1f, [this] {
                  UpdateState();
                }).SetRealTime();
  }
  // Leaving the awards screen is seeing it.
  if (from == MenuScreen::Awards && notificationHandler && notificationHandler->MyTrigger()->Triggered()) {
    notificationHandler->MyTrigger()->ResetTrigger();
  }
}

void TimedChallengeButton::Clicked() {
  // A tap on a locked tile does nothing.
  if (isUnlocked) StartRoutine(StartChallenge());
}

Routine TimedChallengeButton::StartChallenge() {
  co_await NextFrame();
  throw std::logic_error(fmt::format("NotImplemented starting the {} {} challenge", config.mode, config.difficulty));
}

namespace {

Tone ToneOf(ChallengeDifficulty difficulty) {
  switch (difficulty) {
    case ChallengeDifficulty::Beginner:
      return Tone::Green;
    case ChallengeDifficulty::Intermediate:
      return Tone::Blue;
    case ChallengeDifficulty::Advanced:
      return Tone::Yellow;
    case ChallengeDifficulty::Expert:
      return Tone::Orange;
    case ChallengeDifficulty::Master:
      return Tone::Red;
    // Any difficulty without a case of its own, None included, ends up here.
    default:
      return Tone::Purple;
  }
}

std::string_view NameKeyOf(ChallengeDifficulty difficulty) {
  static constexpr std::string_view keys[] = {
      Keys::TimedChallenge_Difficulty_Beginner, Keys::TimedChallenge_Difficulty_Intermediate,
      Keys::TimedChallenge_Difficulty_Advanced, Keys::TimedChallenge_Difficulty_Expert,
      Keys::TimedChallenge_Difficulty_Master,   Keys::TimedChallenge_Difficulty_Impossible};
  // The keys must stay in the numeric order of the enum, starting with Beginner at 0. The clamp
  // keeps the index inside the array: -1 would give the first key and 9 the last.
  return keys[std::clamp(static_cast<int>(difficulty), 0, 5)];
}

}  // namespace

Piece TimedChallenge(TimedChallengeMode mode, ChallengeDifficulty difficulty, int prize, int unlockLevel) {
  // The parts are found as the piece is built, which is after this returns.
  struct Parts {
    TimedChallengeButton::Config config;
    Paint* paint = nullptr;
    Object* face = nullptr;
    Object* lock = nullptr;
    Object* done = nullptr;
  };
  // The Into calls keep references to the fields of Parts, so these must outlive this function.
  // The callback holds the shared pointer by value and so keeps them alive until the tile is
  // built.
  const auto parts = std::make_shared<Parts>();
  parts->config = {.mode = mode, .difficulty = difficulty, .prize = IntGameReward(prize), .unlockLevel = unlockLevel};
  TimedChallengeButton::Config& config = parts->config;
  const Tone tone = ToneOf(difficulty);
  // Any mode other than Daily gets the weekly caption.
  const Words modeName =
      mode == TimedChallengeMode::Daily ? Keys::TimedChallenge_Mode_Daily : Keys::TimedChallenge_Mode_Weekly;
  const Piece content = Layers(
      {400, 180},
      {Row({Column({Heading(NameKeyOf(difficulty), 44), Caption(modeName)}, 0, Anchor::Left).Wide(),
            CoinPrize(130).Into(config.prizeDisplay)},
           8)
           .Stretched({16, 0, 8, 0})
           .Into(parts->face),
       Column({Icon("ui/icon/lock", 72),
               Text(Keys::TimedChallenge_UnlockedAtLevel, LabelStyle(36, Tone::Grey)).Into(config.unlockedAtLabel)},
              0)
           .Named("Lock")
           .Into(parts->lock),
       Icon("ui/challenge/stamp", 150).At(Anchor::Center, {-70, 0}).Tilted(-12).Named("Done").Into(parts->done)});
  return ToneButton(fmt::format("{}{}", mode, difficulty), tone, {440, 200}, content)
      .Into(config.button)
      .Into(parts->paint)
      .With(NotificationDot().Inside(Anchor::TopRight, {-4, -4}).Into(config.notificationDotSprite))
      .Then([parts, tone](Object& root) {
        CanvasGroup& face = parts->face->Add<CanvasGroup>();
        Paint& paint = *parts->paint;
        Object& lock = *parts->lock;
        Object& done = *parts->done;
        // The animator is created here, not with the other pieces, because its clips refer to the
        // finished face, lock and stamp. When locked, the tile turns grey, shows the lock and
        // fades its face to 0.12.
        parts->config.animator = &root.Add<Animator>(
            AnimatorController()
                .Switch(AnimatorConstants::Unlocked,
                        {.off = Repaint(paint, Tone::Grey).Active(lock, true).Alpha(face, 0.12f),
                         .on = Repaint(paint, tone).Active(lock, false).Alpha(face, 1),
                         .fade = 0})
                .Switch(AnimatorConstants::Completed,
                        {.off = Clip().Active(done, false),
                         .turnOn = Clip().Active(done, true).Scale(done, {{0, 1.6f}, {0.25f, 0.95f}, {0.35f, 1}}),
                         .on = Clip().Active(done, true),
                         .fade = 0}));
        // The component copies the Config in its constructor, so this must come after the animator
        // has been set.
        root.Add<TimedChallengeButton>(parts->config);
      });
}

}  // namespace tavrin
