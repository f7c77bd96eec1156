#pragma once

#include "core/game/game_state.h"
#include "core/pooling/lifecycle_interfaces.h"
#include "engine/scene/component.h"

namespace tavrin {

class Animator;
class AudioSource;
class Button;
class CanvasGroup;
class PowerupRowUI;

/// A button of the HUD that plays a sound and acts, between `Init` and `ResetObject`.
class HudButton : public Component, public virtual IReset {
 public:
  HudButton(Button& button, AudioSource& clickSound) : button(button), clickSound(clickSound) {}

  void Init();
  void ResetObject() final;

 private:
  virtual void Clicked() = 0;

  Button& button;
  AudioSource& clickSound;
};

/// Pauses the game. Resuming is the pause popup's business.
class PauseButton final : public HudButton {
 public:
  using HudButton::HudButton;

 private:
  void Clicked() override;
};

/// Puts the level back to its start, which is the only way to free a ribbon that was accepted. The clock runs on.
class RestartLevelButton final : public HudButton {
 public:
  using HudButton::HudButton;

 private:
  void Clicked() override;
};

/// The player's buttons, which are there for as long as a level is unsolved.
class BottomUI final : public Component, public virtual IReset {
 public:
  struct Config {
    Animator* animator = nullptr;
    /// Takes the input from the buttons as they leave.
    CanvasGroup* group = nullptr;
    PowerupRowUI* powerupRow = nullptr;
    PauseButton* pauseButton = nullptr;
    RestartLevelButton* restartButton = nullptr;
  };

  explicit BottomUI(const Config& config) : config(config) {}

  void Init();
  void ResetObject() override;

 private:
  void OnGameStateChanged(GameState state) { SetShown(state != GameState::InMenu && !levelCompleted); }
  void OnLevelCompleted();
  void SetShown(bool shown);

  Config config;
  bool levelCompleted = false;
};

BottomUI& AddBottomUI(Object& parent);

}  // namespace tavrin
