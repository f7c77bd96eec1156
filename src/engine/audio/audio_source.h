#pragma once

#include <string>

#include "engine/audio/audio_mixer.h"
#include "engine/scene/component.h"

namespace tavrin {

/// Plays sounds, named by their path under `assets/audio/` without the ending. Whether one is playing follows the run's
/// real time and not the device, so the game behaves the same without one. Deactivating the object ends what it plays
/// and what it has scheduled; while inactive it plays nothing.
class AudioSource final : public Component {
 public:
  struct Config {
    std::string clip;
    const MixerGroup* group = nullptr;
    float volume = 1;
    float pitch = 1;
    bool loop = false;
    bool playOnEnable = false;
  };

  /// Logs an error if there is no such clip.
  explicit AudioSource(Config config);

  /// Plays its clip from the start, in place of an earlier `Play`.
  void Play() { PlayDelayed(0); }
  void PlayDelayed(float seconds);
  /// Plays a sound over whatever it is playing.
  void PlayOneShot(std::string_view clip, float volumeScale = 1);
  void Stop();
  /// True also while it waits out a delay.
  bool IsPlaying() const { return voiceCount > 0; }

  const std::string& Clip() const { return config.clip; }
  void SetClip(std::string clip) { config.clip = std::move(clip); }
  float Volume() const { return config.volume; }
  void SetVolume(float volume) { config.volume = volume; }
  float Pitch() const { return config.pitch; }
  void SetPitch(float pitch) { config.pitch = pitch; }
  void SetLoop(bool loop) { config.loop = loop; }

 private:
  friend class Audio;

  void OnEnabled() override;
  void OnDisabled() override { Stop(); }

  Config config;
  int voiceCount = 0;
};

}  // namespace tavrin
