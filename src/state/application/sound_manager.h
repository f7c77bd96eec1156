#pragma once

#include "core/scenes/singleton.h"
#include "engine/time/tween.h"

namespace tavrin {

/// Fades the mixer's three volumes after the player's switches and the master switch.
class SoundManager final : public Common::Singleton<SoundManager> {
 public:
  /// The master switch, which is not saved.
  bool SoundEnabled() const { return soundEnabled; }
  void ToggleAllSound(bool enabled);
  void SetSFXValue(bool enabled);
  void SetMusicValue(bool enabled);
  /// Fades for `transition` seconds, from wherever the volumes are.
  void UpdateVolumes(float transition);

  void ResetObject() override;

 private:
  void InitManager() override;
  void OnSwitchChanged();

  bool soundEnabled = true;
  Tween transitionTween;
};

/// Marks the object that hears the game. Sound is not positional, so it has nothing to do.
class MainAudioListener final : public Common::Singleton<MainAudioListener> {
 public:
  void ResetObject() override {}

 private:
  void InitManager() override {}
};

}  // namespace tavrin
