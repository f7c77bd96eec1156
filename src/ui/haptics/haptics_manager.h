#pragma once

#include <memory>

#include "core/pooling/lifecycle_interfaces.h"
#include "core/settings/game_setting.h"
#include "engine/scene/component.h"
#include "ui/haptics/haptic.h"

namespace tavrin {

/// Plays the vibrations that the haptic signals ask for, while the player's switch is on.
class HapticsManager final : public Component, public virtual IReset {
 public:
  explicit HapticsManager(BoolGameSetting& hapticSetting) : hapticSetting(hapticSetting) {}

  static Handle<HapticsManager> Instance();
  static bool IsActive() { return Instance() && Instance()->hapticSetting.GetValue(); }
  static void Haptic(tavrin::Haptic haptic);
  static void CustomHaptic(HapticPreset preset);

  /// A second manager destroys its own object instead.
  void Init();
  void ResetObject() override;

  /// Raised for each vibration, whether or not there is a device for it.
  Event<HapticPreset> OnPlayed;

 private:
  void OnDestroyed() override { ResetObject(); }

  BoolGameSetting& hapticSetting;
  /// None on a virtual clock, where no player holds anything.
  std::unique_ptr<Rumble> rumble;
};

}  // namespace tavrin
