#pragma once

namespace tavrin {

enum class HapticPreset {
  None = -1,
  Selection,
  Success,
  Warning,
  Failure,
  LightImpact,
  MediumImpact,
  HeavyImpact,
  RigidImpact,
  SoftImpact,
};

/// Plays presets on the first game controller that can rumble. Without one it does nothing.
class Rumble final {
 public:
  Rumble();
  ~Rumble();
  Rumble(const Rumble&) = delete;
  Rumble& operator=(const Rumble&) = delete;

  void Play(HapticPreset preset);

 private:
  bool FindDevice();

  bool started = false;
  /// The system's id of the open device, or -1.
  int device = -1;
};

}  // namespace tavrin
