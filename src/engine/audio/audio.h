#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/run/event.h"
#include "platform/audio/audio_device.h"

namespace tavrin {

class AudioSource;

/// Every sound that plays in the run, mirrored on the device if there is one.
class Audio final : public Tracked {
 public:
  Audio();

  /// The device must outlive the run. Without one the run is silent.
  static void SetDevice(AudioDevice* device);
  /// Raised with a clip's name when it begins to sound.
  static Event<std::string>& ClipStarted();

 private:
  friend class AudioSource;

  struct Clip {
    std::string name;
    std::filesystem::path file;
    bool exists = false;
    std::optional<double> seconds;
  };
  struct Voice {
    AudioSource* source = nullptr;
    double delay = 0;
    float volumeScale = 1;
    bool loop = false;
    bool oneShot = false;
    Clip* clip = nullptr;
    /// Seconds of the clip that have played; none while it waits.
    std::optional<double> position;
    AudioDevice::Voice onDevice = AudioDevice::kNoVoice;
  };

  /// Null, with an error logged once, if there is no such sound.
  Clip* FindClip(std::string_view name);
  void Start(std::string_view clip, Voice voice);
  void Stop(const AudioSource& source, bool oneShotsToo);
  void Update();
  /// Returns whether it goes on.
  bool Advance(Voice& voice, double seconds);
  void Begin(Voice& voice);
  static VoiceSettings SettingsOf(const Voice& voice);

  AudioDevice* device = nullptr;
  std::filesystem::path folder;
  std::map<std::string, Clip, std::less<>> clips;
  std::vector<Voice> voices;
  Event<std::string> clipStarted;
};

}  // namespace tavrin
