/*
 * Runs one purchasable row of the goal list and the star flight that follows a purchase. A row is
 * bound to a goal by Init and released by ResetObject; in between it follows the player's stars by
 * signal and the goal's cost by polling, and a press tries to buy at the price on display.
 * GoalCompletedEffect then queues a task that flies stars to the row, has it count its price down,
 * and closes the list. As rows are pooled, a null goal is the sign that a row is no longer in use.
 */
#include "menu/popups/town/goal_button.h"

#include "core/animation/animation_sequencer.h"
#include "core/animation/animator_constants.h"
#include "core/audio/sounds.h"
#include "core/signals/wallet_signals.h"
#include "engine/animation/animator.h"
#include "state/town/game_area_goals_manager.h"
#include "town/buildings/goal_purchase.h"
#include "ui/effects/particle_targets.h"
#include "ui/kit/kit.h"
#include "ui/labels/currency_label.h"

namespace tavrin {

using namespace kit;

// Keeps the address of the goal, which therefore has to live until ResetObject.
void GoalButton::Init(const Goal& shown) {
  goal = &shown;
  config.animator->SetKeepsState(true);
  config.iconImage->SetSprite(goal->Icon());
  config.titleLabel->SetKey(goal->TitleKey());
  UpdateCost();
  config.button->GetObject().SetName(std::string(ToString(goal->ID())));
  config.button->OnClick().AddListener(this, &GoalButton::Clicked);
  Signal::Get<StarValueChangedSignal>().AddListener(this, &GoalButton::UpdateAnimator);
}

// The star listener has to go along with the goal, since UpdateAnimator would dereference null.
// The tween is completed rather than killed, so that the punched button is back at its normal
// scale when the row is reused.
void GoalButton::ResetObject() {
  goal = nullptr;
  completedTween.Complete();
  config.button->OnClick().RemoveListeners(this);
  config.animator->SetBool(AnimatorConstants::Enabled, false);
  Signal::RemoveListeners<StarValueChangedSignal>(this);
}

bool GoalButton::Interactable() const { return HasEnoughCurrency(*goal); }

void GoalButton::Clicked() {
  // A bought row stays in the list during its effect, so a second press has to be ignored here.
  if (IsGoalCompleted(*goal, CurrentArea())) return;
  if (!Interactable()) {
    Hide(PopupScreen::AreaGoalsPopup);
    Show(PopupScreen::EarnMoreStars);
  } else if (BuyGoal(*goal, shownCost)) {
    config.clickSound->Play();
  }
}

void GoalButton::PlayCompletedAnimation() {
  const TweenParamSet& param = config.completedTweenParam;
  // It does not turn grey while the stars that paid for it arrive.
  config.animator->SetBool(AnimatorConstants::Enabled, true);
  // After the delay the label runs from the price to 0 while the button is punched alongside.
  // shownCost itself is left alone, so OnUpdate sees no difference and does not write the price
  // back over the countdown.
  completedTween = Tween::Sequence(this)
                       .AppendInterval(param.delay)
                       .Append(Tween::Value(this, shownCost, 0, {param.time, Ease::Linear},
                                            [this](int left) { config.costLabel->SetText(std::to_string(left)); }))
                       .Join(Tween::Punch(ScaleOf(config.button->GetObject()), Vector2(-0.1f), param.time, 10, 0))
                       .SetEase(param.ease);
}

void GoalButton::OnUpdate() {
  // The goal is null while the row waits in the pool.
  if (goal && goal->Cost() != shownCost) UpdateCost();
}

void GoalButton::UpdateCost() {
  shownCost = goal->Cost();
  config.costLabel->SetText(std::to_string(shownCost));
  UpdateAnimator();
}

void GoalButton::UpdateAnimator() { config.animator->SetBool(AnimatorConstants::Enabled, Interactable()); }

Template<GoalButton> GoalButtonTemplate() {
  return {"GoalButton", [](Object& root) -> GoalButton& {
            GoalButton::Config config;
            Paint* paint = nullptr;
            const Piece price =
                Row({Icon("ui/icon/star", 72).Into(config.particleTarget), Number("", 60).Into(config.costLabel)}, 8);
            Card(Row({Icon("town/icons/station", 160).Into(config.iconImage),
                      Heading("", 52).Aligned(HorizontalAlign::Left).Wide().Into(config.titleLabel),
                      ToneButton("Buy", Tone::Green, {216, 140}, price).Silent().Into(config.button).Into(paint)},
                     18))
                .BuildOn(root);
            config.clickSound = &AddUiSound(root, "ui/confirm");
            config.animator = &root.Add<Animator>(AnimatorController().Switch(
                AnimatorConstants::Enabled,
                {.off = Repaint(*paint, Tone::Grey), .on = Repaint(*paint, Tone::Green), .fade = 0}));
            return root.Add<GoalButton>(config);
          }};
}

void GoalCompletedEffect::Play(GoalButton& goalButton) {
  // The task may start well after this call. The pointer is a parameter of EffectRoutine, so the
  // coroutine keeps its own copy and does not depend on the lambda.
  GoalCompletedSequence::Append(TaskAnimationData(0, [this, &goalButton] { return EffectRoutine(&goalButton); }));
}

Task<> GoalCompletedEffect::EffectRoutine(GoalButton* goalButton) {
  // The list may have been made anew since the purchase.
  if (const Goal* goal = goalButton->GetGoal(); goal && goal->Cost() > 0) {
    ParticleSystem& stars = *config.starParticles;
    // A cost of 25 gives 10 bursts 0.125 s apart, and a cost of 4 gives 4 bursts 0.3125 s apart,
    // so the flight takes the same time at any price. The test for a cost above 0 also keeps the
    // division from a zero count.
    const int count = std::min(config.maxStarCount, goal->Cost());
    const float interval = config.starBustDuration / static_cast<float>(count);
    config.targetPosition->SetTarget(stars.WorldToSimulation(goalButton->ParticleTarget().Position()));
    stars.SetMaxParticles(goal->Cost() + 1);
    stars.BurstAt(0).cycles = count;
    stars.BurstAt(0).interval = interval;
    stars.Play();
    config.starLabel->AnimateToCurrentValue();
    goalButton->PlayCompletedAnimation();
    // Stops the sounds of an earlier purchase, so that two series do not overlap.
    soundRoutine.Stop();
    soundRoutine = StartRoutine(PlaySound(count, interval));
  }
  // Also waited when the stars were skipped, so the list closes either way. With ten bursts the
  // last one leaves at 1.125 s, well before these 2 s are over.
  co_await WaitSeconds(config.totalAnimationDuration);
  Hide(PopupScreen::AreaGoalsPopup);
  co_await WaitSeconds(0.25f);
}

Routine GoalCompletedEffect::PlaySound(int count, float interval) {
  for (int played = 0; played < count; ++played) {
    config.starSound->PlayOneShot(config.starSound->Clip());
    co_await WaitSeconds(interval);
  }
}

}  // namespace tavrin
