/*
 * Takes the player to the store with a click sound when its button is tapped. It listens from
 * `Init` until `ResetObject`, and holds the button and the sound by reference, so both must
 * outlive it.
 */
#pragma once

#include "core/pooling/lifecycle_interfaces.h"
#include "engine/audio/audio_source.h"
#include "engine/canvas/button.h"
#include "state/application/game_state_manager.h"

namespace tavrin {

/// A shortcut to the store.
class StoreTransitionButton final : public Component, public virtual IReset {
 public:
  StoreTransitionButton(Button& button, AudioSource& sfx) : button(button), sfx(sfx) {}

  void Init() { button.OnClick().AddListener(this, &StoreTransitionButton::Clicked); }
  void ResetObject() override { button.OnClick().RemoveListener(this, &StoreTransitionButton::Clicked); }
  void Clicked() {
    sfx.Play();
    MenuScreenManager::Transition(MenuScreen::Store);
  }

 private:
  Button& button;
  AudioSource& sfx;
};

}  // namespace tavrin
