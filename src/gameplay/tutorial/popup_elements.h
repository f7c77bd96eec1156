/*
 * Declares the lesson elements that show or hide one popup each, differing only in what sets them
 * off. TutorialScreen calls Init as its level starts and ResetObject as it is reset; in between
 * they wait on their own. Resetting cancels what is still pending but does not close a popup that
 * is already open.
 */
#pragma once

#include "core/events/game_event.h"
#include "core/popups/popup_screen.h"
#include "engine/time/tween.h"
#include "gameplay/tutorial/tutorial_screen.h"

namespace tavrin {

// The tutorial elements that open and close popups.

/// Shows it as the level starts.
class ShowPopup final : public BaseTutorialElement {
 public:
  explicit ShowPopup(PopupScreen popupScreen) : popupScreen(popupScreen) {}

  void Init() override { Show(popupScreen); }
  // Init leaves no listener or tween behind, so there is nothing to undo.
  void ResetObject() override {}

 private:
  PopupScreen popupScreen;
};

// Shows it each time the event is triggered, until the reset.
class ShowPopupOnGameEvent final : public BaseTutorialElement {
 public:
  ShowPopupOnGameEvent(GameEvent& gameEvent, PopupScreen popupScreen)
      : gameEvent(gameEvent), popupScreen(popupScreen) {}

  void Init() override;
  void ResetObject() override { gameEvent.RemoveListeners(this); }

 private:
  // Held by reference, so the event must outlive this element.
  GameEvent& gameEvent;
  PopupScreen popupScreen;
};

class ShowPopupOnLevelComplete final : public BaseTutorialElement {
 public:
  explicit ShowPopupOnLevelComplete(PopupScreen popupScreen) : popupScreen(popupScreen) {}

  void Init() override;
  void ResetObject() override;

 private:
  PopupScreen popupScreen;
};

/// Shows one popup with another, or some real seconds after it.
class ShowPopupOnOtherPopup final : public BaseTutorialElement {
 public:
  ShowPopupOnOtherPopup(PopupScreen targetPopup, PopupScreen showPopup, float delayInShow = 0)
      : targetPopup(targetPopup), showPopup(showPopup), delayInShow(delayInShow) {}

  void Init() override;
  void ResetObject() override;

 private:
  void PopupShown(PopupScreen popup);

  PopupScreen targetPopup;
  PopupScreen showPopup;
  // Zero or less means at once.
  float delayInShow;
  // Kept so that a reset during the wait can cancel the popup.
  Tween waitTween;
};

/// Hides it at the level's first hint.
class HidePopupOnPowerup final : public BaseTutorialElement {
 public:
  explicit HidePopupOnPowerup(PopupScreen popupScreen) : popupScreen(popupScreen) {}

  void Init() override;
  void ResetObject() override;

 private:
  PopupScreen popupScreen;
};

}  // namespace tavrin
