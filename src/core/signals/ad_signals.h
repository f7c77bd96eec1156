#pragma once

#include "core/game/ad_placement.h"
#include "core/signals/signal.h"

namespace tavrin {

/// An ad is about to be shown.
struct AdStartedSignal final : SignalBase<AdPlacement> {};
/// An ad has closed, or could not be shown.
struct AdClosedSignal final : SignalBase<ShownAdInfo> {};

}  // namespace tavrin
