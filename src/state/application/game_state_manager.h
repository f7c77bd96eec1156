#pragma once

#include "core/game/game_state.h"
#include "engine/run/handle.h"

namespace tavrin {

/// Remembers what `GameStateSignal` last carried.
class GameStateManager final : public Tracked {
 public:
  static void Init();
  static GameState CurrentState();

 private:
  GameState currentState = GameState::InMenu;
};

/// Remembers where `MenuScreenSignal` last led.
class MenuScreenManager final : public Tracked {
 public:
  static void Init();
  static MenuScreen CurrentScreen();
  /// Announces the move, unless that is the current screen.
  static void Transition(MenuScreen to);

 private:
  MenuScreen currentScreen = MenuScreen::GameWorld;
};

}  // namespace tavrin
