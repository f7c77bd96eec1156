/*
 * Connects popups to what happens in a level: each element listens in Init, shows or hides its
 * popup when the signal or event comes, and stops listening on reset.
 */
#include "gameplay/tutorial/popup_elements.h"

#include "core/signals/interface_signals.h"
#include "core/signals/level_signals.h"
#include "gameplay/board/board_signals.h"

namespace tavrin {

void ShowPopupOnGameEvent::Init() {
  gameEvent.AddListener(this, [this] { Show(popupScreen); });
}

void ShowPopupOnLevelComplete::Init() {
  Signal::Get<LevelCompletedSignal>().AddListener(this, [this] { Show(popupScreen); });
}

void ShowPopupOnLevelComplete::ResetObject() { Signal::RemoveListeners<LevelCompletedSignal>(this); }

void ShowPopupOnOtherPopup::Init() {
  Signal::Get<ShowPopupSignal>().AddListener(this, &ShowPopupOnOtherPopup::PopupShown);
}

void ShowPopupOnOtherPopup::ResetObject() {
  Signal::RemoveListeners<ShowPopupSignal>(this);
  waitTween.Kill();
}

void ShowPopupOnOtherPopup::PopupShown(PopupScreen popup) {
  if (popup != targetPopup) return;
  // Without a delay it shows within the signal call itself, and no tween is made.
  if (delayInShow <= 0) return Show(showPopup);
  // A repeat starts the wait over: with a delay of 2, targets at 0 and 1 seconds give one popup at
  // 3.
  waitTween.Kill();
  waitTween = Tween::DelayedCall(this, delayInShow, [this] { Show(showPopup); });
}

void HidePopupOnPowerup::Init() {
  Signal::Get<ShowHintSignal>().AddListener(this, [this] {
    // Stops listening before it hides, so later hints in the level do nothing.
    ResetObject();
    Hide(popupScreen);
  });
}

void HidePopupOnPowerup::ResetObject() { Signal::RemoveListeners<ShowHintSignal>(this); }

}  // namespace tavrin
