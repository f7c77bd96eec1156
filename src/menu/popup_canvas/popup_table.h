#pragma once

#include "menu/popup_canvas/popups_screen_ui.h"

namespace tavrin {

/// The template of every popup of the game.
std::vector<PopupTemplate> PopupTable();

}  // namespace tavrin
