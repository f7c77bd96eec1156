/*
 * Runs the score screen: it fills the labels when shown, counts the chest's stars on top of the
 * pack's, and leads back to the town. Init and ResetObject form a pair, in which the second
 * removes the listeners and stops the tweens, also for the continue button and the sections. The
 * opening of the chest arrives as a signal and starts a delayed sequence, which Hide cuts off.
 */
#include "menu/popups/results/score_screen_popup.h"

#include "core/animation/animator_constants.h"
#include "core/signals/wallet_signals.h"
#include "engine/animation/animator.h"
#include "engine/run/random.h"
#include "menu/popups/covers/action_loading_popup.h"
#include "menu/popups/covers/level_transition_popup.h"
#include "menu/popups/results/puzzle_complete_popup.h"
#include "services/ads/ads_manager.h"
#include "state/progress/progress_settings.h"
#include "state/progress/star_chest_manager.h"
#include "state/wallet/wallet_settings.h"
#include "ui/kit/kit.h"

namespace tavrin {

int StarLabel::RewardValue() { return Wallet().starReward.GetValue(); }

// Builds one step per star and returns the sequence, so that the caller can place it in its own.
// With a reward of 10 and a count of 3 the label runs to 11, 12 and 13, with a sound and a pause
// after each. A count of 0 adds no step.
Tween StarLabel::PlayRewardAnimation(int count) {
  const Tween sequence = Tween::Sequence(this);
  for (int value = RewardValue(); value < RewardValue() + count; ++value) {
    const Timing step(rewardTweenParam.time, rewardTweenParam.ease);
    sequence.Append(Tween::Value(this, value, value + 1, step, [this](int stars) { Write(stars); }));
    sequence.AppendCallback([] { kit::PlayUiSound("ui/star"); }).AppendInterval(rewardTweenParam.delay);
  }
  return sequence;
}

void StarLabel::Write(int stars) { label.SetText(std::to_string(stars)); }

void CongratsLabel::SetRandom() {
  label.SetKey(PossbileTexts[Random::Range(0, static_cast<int>(PossbileTexts.size()))]);
}

void ContinueButton::Init(PopupBase& parent) {
  parentPopup = &parent;
  button.OnClick().AddListener(this, [this] { BackToMainMenu(); });
}

void ContinueButton::ResetObject() {
  waitTween.Kill();
  button.OnClick().RemoveListeners(this);
}

void ContinueButton::SetEnabled(bool value) { button.SetInteractable(value); }

// The popup hides only after the task of the ad has ended, or at once if no ad is ready.
Task<> ContinueButton::BackToMainMenu() {
  if (AdsManager::IsAdReady(AdPlacement::ScoreScreenContinue)) {
    co_await ActionLoadingPopup::ShowUntil(AdsManager::ShowAd(AdPlacement::ScoreScreenContinue));
  }
  parentPopup->Hide();
  waitTween.Kill();
  waitTween = LevelTransitionPopup::ReturnToTown(*this, delayToMainMenu);
}

void ScoreScreenPopup::Init() {
  PopupBase::Init();
  config.continueButton->Init(*this);
  config.sections.Init();
  config.skipButton->OnClick().AddListener(this, &ScoreScreenPopup::SkipShowAnimation);
  Signal::Get<StarChestOpenedSignal>().AddListener(this, &ScoreScreenPopup::StarChestOpened);
}

void ScoreScreenPopup::ResetObject() {
  PopupBase::ResetObject();
  config.continueButton->ResetObject();
  config.sections.ResetObject();
  chestRewardTween.Kill();
  config.skipButton->OnClick().RemoveListeners(this);
  Signal::RemoveListeners<StarChestOpenedSignal>(this);
}

void ScoreScreenPopup::Show() {
  PopupBase::Show();
  // A skip pressed too late can leave its trigger set, which would cut the next opening short.
  GetAnimator().ResetTrigger(AnimatorConstants::Skip);
  config.starLabel->Show();
  config.coinLabel->SetText(std::to_string(Wallet().coinReward.GetValue()));
  config.congratsLabel->SetRandom();
  // The pack index counts from zero, so index 0 is shown as 1.
  config.levelNumberLabel->SetArgs({Progress().currentLevel.GetValue().packIndex + 1});
}

void ScoreScreenPopup::Hide() {
  PopupBase::Hide();
  // A sequence still in its delay would otherwise turn the bonus on again after the next line has
  // cleared it.
  chestRewardTween.Kill();
  GetAnimator().SetBool(ANIM_BONUS, false);
  config.starAnimator->SetBool(AnimatorConstants::Show, false);
}

void ScoreScreenPopup::PlayStarMoveAnimation() {
  config.starAnimator->SetBool(AnimatorConstants::Show, true);
  starAnimationEvent.Trigger();
}

void ScoreScreenPopup::SkipShowAnimation() {
  config.starAnimator->SetBool(AnimatorConstants::Show, false);
  GetAnimator().SetTrigger(AnimatorConstants::Skip);
  SkipScoreScreenEvent().Trigger();
}

// The star count is joined to the callback, so the bonus and the first star start together once
// the initial delay is over.
void ScoreScreenPopup::StarChestOpened() {
  chestRewardTween = Tween::Sequence(this)
                         .AppendInterval(config.chestRewardInitialDelay)
                         .AppendCallback([this] { GetAnimator().SetBool(ANIM_BONUS, true); })
                         .Join(config.starLabel->PlayRewardAnimation(StarChestManager::ChestValue()));
}

}  // namespace tavrin
