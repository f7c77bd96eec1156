#pragma once

#include "menu/store/store_screen.h"
#include "ui/kit/piece.h"

namespace tavrin {

/// The scrolling page of all that the store offers. Building it gives `config` its buttons and its offline message.
kit::Piece StoreShelves(StoreScreen::Config& config);

}  // namespace tavrin
