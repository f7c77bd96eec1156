/*
 * Plays a pack's result on the town's counters. Pack signals set flags, and the change to the menu
 * state starts the animation if the flags call for it. By then the wallet holds the new amounts,
 * so the old ones are worked out backwards and pinned on the labels, which are released when the
 * icons land or leave. Two timelines run side by side, the clip in the animator and the waits in
 * the routine, and they agree because both take their times from the same `Config`.
 */
#include "menu/effects/homecoming_effects.h"

#include "core/animation/animator_constants.h"
#include "core/signals/application_signals.h"
#include "core/signals/level_signals.h"
#include "core/timing/timed_wait_cacher.h"
#include "menu/effects/broken_heart.h"
#include "menu/effects/flight.h"
#include "menu/store/coin_panel_target.h"
#include "menu/town_hud/hud_hiding.h"
#include "menu/town_hud/hud_settings.h"
#include "state/progress/star_chest_manager.h"
#include "state/wallet/hearts_manager.h"
#include "state/wallet/wallet_managers.h"
#include "town/town_events.h"
#include "ui/kit/kit.h"

namespace tavrin {

using namespace kit;

namespace {

/// The transition has lifted by then.
constexpr float kUncovered = 0.5f;

// Shows a chosen value on a counter in place of the wallet's. A `Release` of the same type has to
// follow, to bring the label up to date.
void Pin(CurrencyLabelType type, int value) { Signal::Get<SetCurrencyLabelValue>().Dispatch(type, value); }

void Release(CurrencyLabelType type) { Signal::Get<ForceUpdateCurrencyLabel>().Dispatch(type); }

/// An icon that springs up at `home`, and lands on the target at `arrival`.
Clip AddFlier(Object& parent, const Piece& icon, Vector2 home, const std::function<Object*()>& target, float appears,
              float arrival, const char* sound) {
  // The flight takes the last 0.55 seconds before `arrival`, so `appears` has to come well before
  // it. A star with 0.5 and 1.7 is full size at 0.8, sets off at 1.15, shrinks from 1.45 and is
  // hidden at 1.7.
  constexpr float kFlight = 0.55f;
  Object& flier = icon.Hidden().AddTo(parent);
  return Flight(flier, home, target, arrival - kFlight, arrival)
      .Active(flier, {{0, false}, {appears, true}, {arrival, false}})
      .Scale(flier, {{appears, 0}, {appears + 0.3f, 1, Ease::OutBack}, {arrival - 0.25f, 1}, {arrival, 0.55f}})
      .At(arrival, [sound] { PlayUiSound(sound); });
}

Clip AddStars(Object& parent, const std::vector<Vector2>& homes, const std::function<Object*()>& target,
              float arrival) {
  Clip clip;
  float lag = 0;
  for (const Vector2& home : homes) {
    // The lag moves both the appearance and the landing, so the flights are equally long: three
    // stars due at 1.7 land at 1.7, 1.79 and 1.88.
    clip.With(AddFlier(parent, Icon("ui/icon/star", 190), home, target, kUncovered + lag, arrival + lag, "ui/star"));
    lag += 0.09f;
  }
  return clip;
}

}  // namespace

void LevelRewardAnimation::Init() {
  isRewarded = chestUnlocked = false;
  Signal::Get<GameStateSignal>().AddListener(this, &LevelRewardAnimation::GameStateChanged);
  Signal::Get<StarChestOpenedSignal>().AddListener(this, &LevelRewardAnimation::ChestOpened);
  Signal::Get<LevelPackStartSignal>().AddListener(this, &LevelRewardAnimation::PackStarted);
  Signal::Get<LevelPackCompletedSignal>().AddListener(this, &LevelRewardAnimation::PackCompleted);
}

void LevelRewardAnimation::ResetObject() {
  delayRoutine.Stop();
  animationRoutine.Stop();
  isRewarded = chestUnlocked = false;
  // A trigger that was set but not yet used up would otherwise play the show after the reset.
  config.starAnimator->ResetTrigger(AnimatorConstants::Show);
  Signal::RemoveListeners<GameStateSignal, StarChestOpenedSignal, LevelPackStartSignal, LevelPackCompletedSignal>(this);
}

void LevelRewardAnimation::PackStarted() {
  // Drops what the last pack left, so that a pack which is started but not completed plays no
  // reward.
  isRewarded = chestUnlocked = false;
  config.starAnimator->SetBool(ANIM_CHEST, false);
}

void LevelRewardAnimation::GameStateChanged(GameState state) {
  if (state == GameState::InMenu && isRewarded) PlayAnimation();
}

void LevelRewardAnimation::PlayAnimation() { animationRoutine = RoutineExtensions::Run(Animate()); }

// Counts on the reward being in the wallet already: 120 coins after a reward of 20 give 100.
int LevelRewardAnimation::GetOldCoinValue() { return CoinManager::Coins() - Wallet().coinReward.GetValue(); }

int LevelRewardAnimation::GetOldStarValue() const {
  // The pack's stars never reach the counter once they go to the bank.
  const int fromPack = IsTownFinished() ? 0 : Wallet().starReward.GetValue();
  // With 30 stars, 3 from the pack and 5 from a chest, the counter starts at 22. In a finished
  // town the pack's 3 are not taken off, which gives 25.
  const int fromChest = chestUnlocked ? StarChestManager::ChestValue() : 0;
  return std::max(StarsManager::Stars() - fromPack - fromChest, 0);
}

Routine LevelRewardAnimation::Animate() {
  TownHud().playingRewardAnimation.SetValue(true);
  Show(PopupScreen::Block_UI_Input);
  // Runs beside this routine, so that touch comes back on its own delay and not after the last
  // counter.
  delayRoutine = RoutineExtensions::Run(Unblock());
  // Both counters are pinned before the first wait, or they could show the new amounts before
  // anything has flown.
  Pin(CurrencyLabelType::Coins, GetOldCoinValue());
  Pin(CurrencyLabelType::Stars, GetOldStarValue());
  for (TextLabel* label : config.coinAddLabels) label->SetText(fmt::format("+{}", Wallet().coinReward.GetValue()));

  const bool starBank = IsTownFinished();
  // The bools go in before the trigger: the chest layer tests one as it reacts to "Show", and the
  // stars read the other to find their target.
  config.starAnimator->SetBool(ANIM_STAR_BANK, starBank);
  config.starAnimator->SetBool(ANIM_CHEST, chestUnlocked);
  config.starAnimator->SetTrigger(AnimatorConstants::Show);

  co_await WaitSeconds(starBank ? config.starBankImpactDelay : config.starUpdateDelay);
  Release(CurrencyLabelType::Stars);
  TownEvents().starBankImpact.Trigger();
  // Counted from the stars' release: with the defaults the stars change at 1.7 seconds and the
  // coins at 2.0.
  co_await WaitSeconds(config.coinUpdateDelay);
  Release(CurrencyLabelType::Coins);
}

Routine LevelRewardAnimation::Unblock() {
  co_await WaitSeconds(config.unblockUIDelay);
  // The flag falls a tenth of a second before the block is lifted, by default at 1.9 and 2.0
  // seconds.
  TownHud().playingRewardAnimation.SetValue(false);
  co_await TimedWaitCacher::PointOneSecond;
  Hide(PopupScreen::Block_UI_Input);
}

void HeartLostEffect::Init() {
  Signal::Get<GameStateSignal>().AddListener(this, &HeartLostEffect::GameStateChanged);
  Signal::Get<LevelPackStartSignal>().AddListener(this, &HeartLostEffect::PackStarted);
  Signal::Get<LevelPackCompletedSignal>().AddListener(this, &HeartLostEffect::PackCompleted);
}

void HeartLostEffect::ResetObject() {
  delayRoutine.Stop();
  animationRoutine.Stop();
  Signal::RemoveListeners<GameStateSignal, LevelPackStartSignal, LevelPackCompletedSignal>(this);
}

void HeartLostEffect::GameStateChanged(GameState state) {
  // `lostHeart` goes up when a pack starts and down when it is completed, so if it is still up in
  // the menu, the pack was given up.
  if (state == GameState::InMenu && lostHeart) PlayAnimation();
}

void HeartLostEffect::PlayAnimation() { animationRoutine = RoutineExtensions::Run(Animate()); }

// The heart may have grown back during the pack.
int HeartLostEffect::GetOldHeartValue() { return std::min(HeartsManager::Hearts() + 1, HeartsManager::MAX_HEARTS); }

Routine HeartLostEffect::Animate() {
  Show(PopupScreen::Block_UI_Input);
  delayRoutine = RoutineExtensions::Run(Unblock());
  // With 3 hearts left this pins 4, and the release then shows the loss.
  Pin(CurrencyLabelType::Hearts, GetOldHeartValue());
  config.animator->SetTrigger(AnimatorConstants::Show);
  co_await WaitSeconds(config.heartUpdateDelay);
  Release(CurrencyLabelType::Hearts);
}

Routine HeartLostEffect::Unblock() {
  // By default touch is back at 1.4 seconds, while the heart is still falling until 2.15.
  co_await WaitSeconds(config.unblockInputDelay);
  Hide(PopupScreen::Block_UI_Input);
}

LevelRewardAnimation& AddLevelRewardAnimation(Object& canvas) {
  Object& root = AddRect(canvas, "LevelReward", Placement::Centered({}, {0, 260})).GetObject();
  LevelRewardAnimation::Config config;
  // Asked anew as the stars fly, not once while the clip is built. That is why it may look up an
  // animator that is added to `root` only at the end of this function.
  const auto starTarget = [&root] {
    const bool toBank = root.Get<Animator>().GetBool(LevelRewardAnimation::ANIM_STAR_BANK);
    return (toBank ? TownHud().townButtonSlot : TownHud().starIcon).GetValue().Get();
  };
  const auto coinTarget = [] { return CoinPanelTarget::Target() ? &CoinPanelTarget::Target()->GetObject() : nullptr; };
  const auto swell = [](Object& object, float until) {
    return Clip()
        .Active(object, true)
        .Scale(object,
               {{kUncovered, 0}, {kUncovered + 0.3f, 1, Ease::OutBack}, {until - 0.25f, 1}, {until, 0, Ease::InQuad}});
  };

  // The stars land by `starUpdateDelay` even when they go to the bank, where `Animate` waits for
  // `starBankImpactDelay`. The two have to stay equal, as their defaults are, for the counter to
  // change on landing.
  const float starsArrive = config.starUpdateDelay;
  const float coinsArrive = starsArrive + config.coinUpdateDelay;
  Clip reward = swell(Rays(1000).Hidden().AddTo(root), starsArrive);
  // Kept out of `reward`, because it plays only when a chest was opened. These two land at 1.75
  // and 1.84 seconds by default, among the pack's three.
  const Clip chest = AddStars(root, {{-110, 250}, {110, 250}}, starTarget, starsArrive + 0.05f);
  reward.With(AddStars(root, {{-190, 40}, {0, 90}, {190, 40}}, starTarget, starsArrive));
  for (float coin = 0; coin < 5; ++coin) {
    // The coins stand in a row to the left and follow one another. The last, coin 4, has its home
    // at x = -148, appears at 0.82 seconds and lands at 2.24 by default.
    reward.With(AddFlier(root, Icon("ui/icon/coin", 124), {-60 - 22 * coin, -140}, coinTarget,
                         kUncovered + 0.2f + 0.03f * coin, coinsArrive + 0.06f * coin, "ui/coin"));
  }
  // The text stays empty until `Animate` writes the amount. `Into` puts the label in `config`, so
  // the piece has to be built before `config` is moved away.
  const Piece gain = Headline("", 104).At(Anchor::Center, {110, -136}).Hidden().Into(config.coinAddLabels);
  reward.With(swell(gain.AddTo(root), starsArrive)).At(kUncovered, [] { PlayUiSound("ui/star_reward"); });

  AnimatorController controller;
  // No transition here uses this bool. The animator only holds it for `starTarget` to read.
  controller.Bool(LevelRewardAnimation::ANIM_STAR_BANK).OneShot(AnimatorConstants::Show, reward);
  // A second layer lets the chest's stars play over the reward on the same trigger. It returns to
  // "Idle", ready for the next one.
  AnimatorLayer& chestLayer = controller.AddLayer();
  chestLayer.State("Idle").To("Chest").On(AnimatorConstants::Show).If(LevelRewardAnimation::ANIM_CHEST);
  chestLayer.State("Chest", chest).Then("Idle");
  config.starAnimator = &root.Add<Animator>(std::move(controller));
  return root.Add<LevelRewardAnimation>(std::move(config));
}

HeartLostEffect& AddHeartLostEffect(Object& canvas) {
  Object& root = AddRect(canvas, "HeartLost", Placement::Centered({})).GetObject();
  HeartLostEffect::Config config;
  CanvasGroup* group = nullptr;
  // `group` is filled as the heart is built, and the clip below needs it.
  Object& heart = BrokenHeart(230).Hidden().Into(group).AddTo(root);

  // The same delay releases the counter in `Animate`, so the number drops as the heart springs
  // out.
  const float leaves = config.heartUpdateDelay;
  const auto startAtCounter = [&root] {
    // Moves the root, not the heart, whose own position the clip drives from zero. Without an icon
    // the root stays where it is.
    if (const Handle<Object> icon = TownHud().heartIcon.GetValue()) root.SetPosition(icon->Position());
  };
  // With the default delay of 0.65 seconds the heart is out by 1.0, hangs until 1.55, and falls
  // until 2.15, fading from 1.75.
  const Clip loss = Clip()
                        .At(0, startAtCounter)
                        .Active(heart, {{0, false}, {leaves, true}})
                        .Scale(heart, {{leaves, 0.4f}, {leaves + 0.35f, 1, Ease::OutBack}})
                        .Move(heart, {{leaves, {0, 0}},
                                      {leaves + 0.35f, {110, -220}, Ease::OutCubic},
                                      {leaves + 0.9f, {110, -220}},
                                      {leaves + 1.5f, {110, -520}, Ease::InQuad}})
                        .With(Crack(heart), leaves)
                        .At(leaves + 0.4f, [] { PlayUiSound("ui/heart_lost"); })
                        .Alpha(*group, {{leaves + 1.1f, 1}, {leaves + 1.5f, 0}});
  config.animator = &root.Add<Animator>(AnimatorController().OneShot(AnimatorConstants::Show, loss));
  return root.Add<HeartLostEffect>(config);
}

}  // namespace tavrin
