/*
 * Keeps the game state and the menu screen that were last announced by signal. Until each `Init`
 * has subscribed, the values stay at their defaults.
 */
#include "state/application/game_state_manager.h"

#include "core/signals/application_signals.h"

namespace tavrin {

void GameStateManager::Init() {
  auto& self = PerRun<GameStateManager>();
  Signal::Get<GameStateSignal>().AddListener(&self, [&self](GameState state) { self.currentState = state; });
}

GameState GameStateManager::CurrentState() { return PerRun<GameStateManager>().currentState; }

void MenuScreenManager::Init() {
  auto& self = PerRun<MenuScreenManager>();
  Signal::Get<MenuScreenSignal>().AddListener(&self, [&self](MenuScreen, MenuScreen to) { self.currentScreen = to; });
}

MenuScreen MenuScreenManager::CurrentScreen() { return PerRun<MenuScreenManager>().currentScreen; }

void MenuScreenManager::Transition(MenuScreen to) {
  // The current screen is not set here but by the listener from `Init`, which hears this signal
  // too.
  if (to != CurrentScreen()) Signal::Get<MenuScreenSignal>().Dispatch(CurrentScreen(), to);
}

}  // namespace tavrin
