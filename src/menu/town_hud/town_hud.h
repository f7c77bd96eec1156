#pragma once

#include "core/game/game_state.h"
#include "core/pooling/lifecycle_interfaces.h"
#include "engine/canvas/ui_rect.h"
#include "menu/scene/init_list.h"

namespace tavrin {

class Animator;
class CurrencyLabel;

namespace GameplayUI {

/// The counters and buttons over the town. They are there only while the game is in the menu.
class MenuScreen final : public Component, public virtual IReset {
 public:
  struct Config {
    /// It has the bool "Shown".
    Animator* animator = nullptr;
    CanvasGroup* group = nullptr;
    CurrencyLabel* coinLabel = nullptr;
    /// The labels, the buttons, and then what hides them.
    InitList elements;
  };

  explicit MenuScreen(Config config) : config(std::move(config)) {}

  void Init();
  void ResetObject() override;
  void Show() { SetShown(true); }
  void Hide() { SetShown(false); }
  void GameStateChanged(GameState state);

 private:
  void SetShown(bool shown);

  Config config;
};

}  // namespace GameplayUI

/// `parent` is as large as the screen.
GameplayUI::MenuScreen& AddTownHud(Object& parent);

}  // namespace tavrin
