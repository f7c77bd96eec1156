#pragma once

#include "core/signals/signal.h"

namespace tavrin {

/// Opens the gift roulette.
struct ShowGiftPopupSignal final : SignalBase<> {};
/// The player has taken a gift from the roulette.
struct HideGiftScreen final : SignalBase<> {};

}  // namespace tavrin
