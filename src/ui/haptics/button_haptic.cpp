/*
 * Turns button clicks into `HapticSignal`s. The listener is registered under this component, so
 * disabling can remove it by that key.
 */
#include "ui/haptics/button_haptic.h"

#include "engine/canvas/button.h"

namespace tavrin {

void ButtonHaptic::OnEnabled() {
  if (config.button)
    config.button->OnClick().AddListener(this, [this] { Signal::Get<HapticSignal>().Dispatch(config.clickHaptic); });
}

void ButtonHaptic::OnDisabled() {
  if (config.button) config.button->OnClick().RemoveListeners(this);
}

}  // namespace tavrin
