#pragma once

#include "core/data/enum_names.h"

namespace tavrin {

enum class GameState { InMenu, Playing, Paused, Transition };
TAVRIN_ENUM_NAMES(GameState, InMenu, Playing, Paused, Transition)

enum class MenuScreen { GameWorld, Settings, Store, Awards, Collectibles };
TAVRIN_ENUM_NAMES(MenuScreen, GameWorld, Settings, Store, Awards, Collectibles)

inline namespace MenuScreenExtensions {

/// The screens that slide, from left to right.
inline constexpr std::array GameScreenOrder{MenuScreen::Store, MenuScreen::Collectibles, MenuScreen::GameWorld,
                                            MenuScreen::Awards, MenuScreen::Settings};

/// Its place in `GameScreenOrder`. Any other screen is logged as an error and gives -1.
int GetOrder(MenuScreen screen);

}  // namespace MenuScreenExtensions

}  // namespace tavrin
