/*
 * Builds the heart counter and keeps its number, its timer and its toast going. `HeartsCounter`
 * puts the components on one pill, and `HeartsLabel` starts and resets the others along with
 * itself. The timer's text is written by a routine, which the signals for the game state and the
 * heart value restart in the menu and stop in any other state. A tap leads to a popup or to the
 * toast, depending on how many hearts there are.
 */
#include "menu/town_hud/hearts_label.h"

#include "core/animation/animator_constants.h"
#include "core/numbers/time_span_extensions.h"
#include "core/signals/application_signals.h"
#include "core/signals/wallet_signals.h"
#include "core/timing/timed_wait_cacher.h"
#include "state/application/game_state_manager.h"
#include "state/wallet/hearts_manager.h"
#include "ui/kit/kit.h"
#include "ui/localization/localization_manager.h"

namespace tavrin {

using namespace kit;

namespace {

const Vector2 kCounterSize{340, 92};

// The animator sits on the holder because the bubble itself is inactive until the clip turns it
// on. The pop-out is part of the same clip, at offset 1.8, so one trigger both shows the toast and
// takes it away.
Animator& AddFullToast(Object& counter) {
  Object& holder = Layers({1, 1}).Named("Toast").At(Anchor::BottomLeft, {-10, -40}).AddTo(counter);
  const Piece words = Number(Keys::Popup_Hearts_MaxHearts, 44);
  Object& bubble = SpeechBubble(words, Tail::Up).Inside(Anchor::TopLeft).Hidden().AddTo(holder);
  const Clip toast = PopIn(bubble).With(PopOut(bubble), 1.8f).Active(bubble, true);
  return holder.Add<Animator>(AnimatorController().OneShot(AnimatorConstants::Show, toast));
}

}  // namespace

void HeartsTimerLabel::Init() {
  UpdateLabel();
  Signal::Get<GameStateSignal>().AddListener(this, &HeartsTimerLabel::GameStateChanged);
  Signal::Get<HeartValueChangedSignal>().AddListener(this, &HeartsTimerLabel::HeartValueChanged);
}

void HeartsTimerLabel::ResetObject() {
  // A running countdown would go on writing to the label after the reset.
  StopTimerRoutine();
  Signal::RemoveListeners<GameStateSignal, HeartValueChangedSignal>(this);
}

void HeartsTimerLabel::UpdateLabel() {
  // The old countdown ends first, so that there is one writer at most, and none once the "full"
  // text is set.
  StopTimerRoutine();
  if (HeartsManager::RefillManager().Active()) {
    timerRoutine = RoutineExtensions::Run(CountDown());
  } else {
    label.SetText(LocalizationManager::GetText(Keys::Common_Label_MaxHearts));
  }
}

void HeartsTimerLabel::GameStateChanged(GameState state) {
  // Leaving the menu only stops the countdown: the last text stays until the return, when it is
  // worked out afresh.
  state == GameState::InMenu ? UpdateLabel() : StopTimerRoutine();
}

// Goes through the state check, so that a heart won or lost during a level does not start the
// countdown there.
void HeartsTimerLabel::HeartValueChanged() { GameStateChanged(GameStateManager::CurrentState()); }

Routine HeartsTimerLabel::CountDown() {
  while (HeartsManager::RefillManager().Active()) {
    // The added second keeps the displayed time from reaching zero early: with 0 left in a refill
    // that is still active, 1 is passed on. When the refill ends, the loop just stops, and the
    // text changes with the next `UpdateLabel`.
    label.SetText(ToStandardFormat(std::chrono::duration<double>(HeartsManager::RefillManager().TimeRemaining() + 1)));
    co_await TimedWaitCacher::HalfSecond;
  }
}

void HeartsClickBehaviour::Clicked() {
  if (HeartsManager::Hearts() < HeartsManager::MAX_HEARTS) {
    Show(PopupScreen::BuyMoreHearts);
  } else if (maxHeartToast) {
    maxHeartToast->SetTrigger(AnimatorConstants::Show);
  }
}

void HeartsLabel::Init() {
  CurrencyLabel::Init();
  parts.timerLabel->Init();
  if (parts.clickBehaviour) parts.clickBehaviour->Init();
  Signal::Get<AddHeartSignal>().AddListener(this, &HeartsLabel::HeartAdded);
  Signal::Get<HeartRefilledSignal>().AddListener(this, &HeartsLabel::HeartAdded);
}

void HeartsLabel::ResetObject() {
  CurrencyLabel::ResetObject();
  parts.timerLabel->ResetObject();
  if (parts.clickBehaviour) parts.clickBehaviour->ResetObject();
  Signal::RemoveListeners<AddHeartSignal, HeartRefilledSignal>(this);
}

void HeartsLabel::HeartAdded() {
  // Only the bump and its sound are skipped during a level or on an inactive counter. The number
  // does not depend on this method.
  if (GameStateManager::CurrentState() != GameState::InMenu || !GetObject().IsActiveInHierarchy()) return;
  parts.labelAnimator->SetTrigger(AnimatorConstants::Show);
}

void HeartsLabel::UpdateLabel() {
  CurrencyLabel::UpdateLabel();
  // Extra labels repeat the base class's current value. `HeartsCounter` leaves this list empty.
  for (TextLabel* label : parts.labels) label->SetText(std::to_string(CurrentValue()));
}

Piece HeartsCounter(bool tappable) {
  const Piece pill = Counter(IconOf(CurrencyLabelType::Hearts), "").Size(kCounterSize.x, kCounterSize.y);
  // The components need references to the pill's children, so they are added once the pill has
  // become an object. The pill's own "Amount" text serves as the timer, and the count is a new
  // text on the icon.
  return (tappable ? Tappable("Hearts", pill) : pill).Then([tappable](Object& counter) {
    Object& icon = *counter.FindChild("Icon");
    TextLabel& timer = counter.FindChild("Amount")->Get<TextLabel>();
    Object& number = Text("", LabelStyle(56, Tone::Red)).Named("Count").At(Anchor::Center, {0, 6}).AddTo(icon);

    const Clip gained = Bump(icon).At(0, [] { PlayUiSound("ui/heart"); });
    HeartsLabel::Parts parts{
        .labelAnimator = &icon.Add<Animator>(AnimatorController().OneShot(AnimatorConstants::Show, gained)),
        .timerLabel = &counter.Add<HeartsTimerLabel>(timer)};
    // Without a button there is nothing to listen to, so `clickBehaviour` stays null and
    // `HeartsLabel` passes over it.
    if (tappable) {
      parts.clickBehaviour = &counter.Add<HeartsClickBehaviour>(counter.Get<Button>(), &AddFullToast(counter));
    }
    const CurrencyLabel::Config config{.label = &number.Get<TextLabel>(),
                                       .labelType = CurrencyLabelType::Hearts,
                                       .currentSetting = &Wallet().hearts,
                                       .iconTransform = &icon.Get<UIRect>(),
                                       .animationParam = TweenParamSet(0.15f)};
    counter.Add<HeartsLabel>(config, std::move(parts));
  });
}

}  // namespace tavrin
