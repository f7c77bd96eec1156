#pragma once

#include "engine/scene/component.h"
#include "ui/haptics/haptic.h"

namespace tavrin {

class Button;

/// Plays a haptic at each click of a button, whenever it is enabled. Without a button it does nothing.
class ButtonHaptic final : public Component {
 public:
  struct Config {
    Button* button = nullptr;
    Haptic clickHaptic{HapticPreset::LightImpact};
  };
  explicit ButtonHaptic(Config config) : config(config) {}

 private:
  void OnEnabled() override;
  void OnDisabled() override;

  Config config;
};

}  // namespace tavrin
