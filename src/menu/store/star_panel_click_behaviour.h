#pragma once

#include "core/pooling/lifecycle_interfaces.h"
#include "core/popups/popup_screen.h"
#include "engine/audio/audio_source.h"
#include "engine/canvas/button.h"
#include "state/application/game_state_manager.h"

namespace tavrin {

/// A counter of stars that leads to the town, and there tells how to earn more.
class StarPanelClickBehaviour final : public Component, public virtual IReset {
 public:
  StarPanelClickBehaviour(Button& button, AudioSource& sfx) : button(button), sfx(sfx) {}

  void Init() { button.OnClick().AddListener(this, &StarPanelClickBehaviour::Clicked); }
  void ResetObject() override { button.OnClick().RemoveListener(this, &StarPanelClickBehaviour::Clicked); }

  void Clicked() {
    sfx.Play();
    MenuScreenManager::Transition(MenuScreen::GameWorld);
    Show(PopupScreen::EarnMoreStars);
  }

 private:
  Button& button;
  AudioSource& sfx;
};

}  // namespace tavrin
