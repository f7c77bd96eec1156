#pragma once

#include <map>
#include <string>
#include <string_view>

#include "platform/audio/audio_device.h"

namespace tavrin {

/// One bus of the mixer. What plays on it is also shaped by every group above it.
struct MixerGroup {
  const MixerGroup* parent = nullptr;
  /// The parameter that holds its volume in decibels, if it has one.
  std::string_view volumeParameter;
  /// The parameter that holds the cutoff of its low-pass filter in Hz, if it has one.
  std::string_view lowPassParameter;
};

/// The named parameters that shape the run's sound, and the switches of its one listener.
class AudioMixer final {
 public:
  /// A volume of this many decibels or fewer is silence.
  static constexpr float kSilence = -80;

  /// A parameter that was never set reads as `unset`: 0 dB for a volume, `VoiceSettings::kOpenCutoff` for a filter.
  static float GetFloat(std::string_view parameter, float unset = 0);
  static void SetFloat(std::string_view parameter, float value);

  /// While the listener is paused every sound, and every delay before one, stands still.
  static bool IsListenerPaused();
  static void SetListenerPaused(bool paused);
  static float ListenerVolume();
  static void SetListenerVolume(float volume);

  /// How a sound of full volume on `group` is heard now.
  static VoiceSettings SettingsOf(const MixerGroup* group);

 private:
  std::map<std::string, float, std::less<>> parameters;
  float listenerVolume = 1;
  bool listenerPaused = false;
};

}  // namespace tavrin
