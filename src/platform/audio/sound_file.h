#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>

namespace tavrin {

/// An open sound file, decoded as it is read.
class SoundFile final {
 public:
  /// Throws if the file is missing or is not mono or stereo sound.
  explicit SoundFile(const std::filesystem::path& path);
  ~SoundFile();

  int Channels() const;
  int SampleRate() const;
  /// A frame is one sample for each channel.
  std::int64_t FrameCount() const;
  double Seconds() const { return static_cast<double>(FrameCount()) / SampleRate(); }

  /// Fills `samples`, going on from the start if `loop`. Returns how many it filled.
  std::size_t Read(std::span<std::int16_t> samples, bool loop);

 private:
  struct Decoder;
  std::unique_ptr<Decoder> decoder;
};

/// How long a sound lasts. For Ogg Vorbis it is read from the stream's first and last pages, without setting up a
/// decoder; anything else is opened as a `SoundFile`, and throws as that does.
double SoundSeconds(const std::filesystem::path& path);

}  // namespace tavrin
