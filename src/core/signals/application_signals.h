#pragma once

#include "core/game/game_state.h"
#include "core/signals/signal.h"

namespace tavrin {

/// The application is quitting, or has gone to the background for another reason than an advert.
struct ApplicationClosedSignal final : SignalBase<> {};
/// Asks the application to quit.
struct CloseApplicationSignal final : SignalBase<> {};
struct ApplicationFocusSignal final : SignalBase<bool> {};

/// Every scene is loaded; their start points run next.
struct GameStartedSignal final : SignalBase<> {};
struct SplashScreenClosedSignal final : SignalBase<> {};
struct MainMenuReadySignal final : ReadySignal<MainMenuReadySignal> {};
struct GameplayReadySignal final : ReadySignal<GameplayReadySignal> {};

/// Sets the game state.
struct GameStateSignal final : SignalBase<GameState> {};
/// Only ever sent with true.
struct GamePausedSignal final : SignalBase<bool> {};
/// The screen that is left, and the screen that is entered.
struct MenuScreenSignal final : SignalBase<MenuScreen, MenuScreen> {};

/// These ask to switch sound on or off.
struct ToggleAllSoundSignal final : SignalBase<bool> {};
struct ToggleMusicSignal final : SignalBase<bool> {};
struct ToggleSFXSignal final : SignalBase<bool> {};

}  // namespace tavrin
