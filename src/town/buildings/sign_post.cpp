/*
 * Keeps the sign of one goal in step with the player's stars and the area's progress, and turns
 * taps into popups or a purchase. Three signals and the cost check in OnUpdate lead to
 * UpdateState, which stores the state that OnFingerDown later acts on. Init must run first,
 * because the state is worked out from both pointers. A tap on a locked or completed sign does
 * nothing.
 */
#include "town/buildings/sign_post.h"

#include "core/popups/popup_screen.h"
#include "core/signals/wallet_signals.h"
#include "engine/audio/audio_source.h"
#include "engine/text/text_renderer.h"
#include "state/town/game_area_goals_manager.h"
#include "town/buildings/goal_purchase.h"

namespace tavrin {
namespace {

/// Real seconds, in which the list of goals opens to show the payment.
constexpr float kPurchaseDelay = 0.25f;

}  // namespace

void SignPost::Init(const AreaData& data, const Goal& shown) {
  areaData = &data;
  goal = &shown;
  UpdateState();
  Signal::Get<StarValueChangedSignal>().AddListener(this, &SignPost::UpdateState);
  Signal::Get<GameAreaCompletedSignal>().AddListener(this, &SignPost::UpdateState);
  Signal::Get<GameAreaProgressChangedSignal>().AddListener(this, &SignPost::UpdateState);
}

void SignPost::ResetObject() {
  areaData = nullptr;
  goal = nullptr;
  waitTween.Kill();
  Signal::RemoveListeners<StarValueChangedSignal, GameAreaCompletedSignal, GameAreaProgressChangedSignal>(this);
}

void SignPost::OnFingerDown(const Finger&) {
  if (currentState == State::InsufficientStars || currentState == State::CanBuild) config.tapSound->Play();
  if (currentState == State::InsufficientStars) Show(PopupScreen::EarnMoreStars);
  if (currentState != State::CanBuild) return;
  Show(PopupScreen::Block_UI_Input);
  Show(PopupScreen::AreaGoalsPopup);
  waitTween.Kill();
  // The cost is copied at the tap, so a change of shownCost during the delay does not alter what
  // BuyGoal is given.
  waitTween = Tween::DelayedCall(this, kPurchaseDelay, [this, cost = shownCost] { Buy(cost); });
}

void SignPost::Buy(int cost) {
  // Stars and progress can change during the delay, so the state is worked out afresh instead of
  // trusting currentState.
  if (CalculateState() == State::CanBuild) BuyGoal(*goal, cost);
  Hide(PopupScreen::Block_UI_Input);
}

void SignPost::OnUpdate() {
  if (goal && goal->Cost() != shownCost) UpdateState();
}

SignPost::State SignPost::CalculateState() const {
  if (IsAreaMarkedCompleted(*areaData) || IsGoalCompleted(*goal, *areaData)) return State::Completed;
  // Areas are compared by address. A goal outside the current area, or outside that area's
  // incomplete group, counts as locked however many stars there are.
  const AreaGoals::Group* group = areaData == &CurrentArea() ? GetIncompleteGoalGroup(*areaData) : nullptr;
  if (!group || std::ranges::count(group->Goals(), goal->ID(), &Goal::id) == 0) return State::Locked;
  return HasEnoughCurrency(*goal) ? State::CanBuild : State::InsufficientStars;
}

void SignPost::UpdateState() {
  currentState = CalculateState();
  config.lockedPost->SetActive(currentState == State::Locked);
  config.disabledPost->SetActive(currentState == State::InsufficientStars);
  config.enabledPost->SetActive(currentState == State::Completed || currentState == State::CanBuild);
  shownCost = goal->Cost();
  for (TextRenderer* label : config.costLabel) label->SetText(std::to_string(shownCost));
}

}  // namespace tavrin
