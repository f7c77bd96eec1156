/*
 * Plays vibrations through one shared manager, which listens to both haptic signals; `Haptic`
 * filters by its own switch and passes on to `CustomHaptic`.
 */
#include "ui/haptics/haptics_manager.h"

#include "core/scenes/singleton.h"

namespace tavrin {

Handle<HapticsManager> HapticsManager::Instance() { return InstanceSlot<HapticsManager>(); }

void HapticsManager::Haptic(tavrin::Haptic haptic) {
  if (haptic.enabled) CustomHaptic(haptic.type);
}

void HapticsManager::CustomHaptic(HapticPreset preset) {
  // `IsActive` also proves that there is an instance, which the lines below rely on.
  if (!IsActive() || preset == HapticPreset::None) return;
  if (Instance()->rumble) Instance()->rumble->Play(preset);
  Instance()->OnPlayed.Dispatch(preset);
}

void HapticsManager::Init() {
  // Calling it again on the current manager changes nothing, so listeners are not added twice.
  if (Instance().Get() == this) return;
  if (Instance()) return GetObject().Destroy();

  InstanceSlot<HapticsManager>() = this;
  if (!Run::Current().GetOptions().virtualTime) rumble = std::make_unique<Rumble>();
  Signal::Get<HapticSignal>().AddListener(this, [](tavrin::Haptic haptic) { Haptic(haptic); });
  Signal::Get<CustomHapticSignal>().AddListener(this, [](HapticPreset preset) { CustomHaptic(preset); });
}

void HapticsManager::ResetObject() {
  // A surplus manager also comes here when destroyed, and must leave the slot and listeners of the
  // real one alone.
  if (Instance().Get() != this) return;
  InstanceSlot<HapticsManager>() = nullptr;
  Signal::Get<HapticSignal>().RemoveListeners(this);
  Signal::Get<CustomHapticSignal>().RemoveListeners(this);
  rumble.reset();
}

}  // namespace tavrin
