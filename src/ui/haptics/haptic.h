#pragma once

#include "core/signals/signal.h"
#include "platform/haptics/rumble.h"

namespace tavrin {

/// The vibration of one event of the game, which can be switched off on its own.
struct Haptic {
  HapticPreset type = HapticPreset::None;
  bool enabled = true;
};

struct HapticSignal final : SignalBase<Haptic> {};
struct CustomHapticSignal final : SignalBase<HapticPreset> {};

}  // namespace tavrin
