#pragma once

#include <filesystem>
#include <memory>
#include <span>

namespace tavrin {

/// How one playing sound is heard.
struct VoiceSettings {
  float gain = 1;
  float pitch = 1;
  /// In Hz; from `kOpenCutoff` up nothing is filtered.
  float lowPassCutoff = kOpenCutoff;
  bool paused = false;

  static constexpr float kOpenCutoff = 22000;
  friend bool operator==(const VoiceSettings&, const VoiceSettings&) = default;
};

/// The sound card. Short sounds are decoded once and kept; long ones are streamed. One device at a time.
class AudioDevice final {
 public:
  /// Names one playing sound. A stale one, like `kNoVoice`, is ignored.
  using Voice = unsigned;
  static constexpr Voice kNoVoice = 0;
  static constexpr int kLoopbackRate = 44100;

  /// Null if there is no sound device. Throws, saying which and why, if a sound library cannot be loaded: the two are
  /// loaded here, by the first device, and not at the game's start. They stay while a device is open, and are let go
  /// again if none could be.
  static std::unique_ptr<AudioDevice> Open();
  /// A device that mixes only into `Record`, in mono. Null if the sound library cannot make one; throws as `Open`.
  static std::unique_ptr<AudioDevice> OpenLoopback();
  ~AudioDevice();

  /// Decodes the short sounds under `folder` ahead of their first use, one in each `Update`.
  void Preload(const std::filesystem::path& folder);

  /// Gives `kNoVoice` when all voices are busy. Throws if the file cannot be read.
  Voice Play(const std::filesystem::path& file, bool loop, const VoiceSettings& settings);
  void Adjust(Voice voice, const VoiceSettings& settings);
  void Stop(Voice voice);

  /// Call it every frame: it feeds the streams.
  void Update();
  /// Halts or resumes all mixing, for a minimised window.
  void Suspend(bool suspended);
  /// Mixes the next samples of a loopback device.
  void Record(std::span<float> samples);

 private:
  struct State;
  explicit AudioDevice(std::unique_ptr<State> state);

  std::unique_ptr<State> state;
};

}  // namespace tavrin
