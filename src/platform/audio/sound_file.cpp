#include "platform/audio/sound_file.h"

#include <sndfile.h>

#include <stdexcept>

namespace tavrin {

struct SoundFile::Decoder {
  SF_INFO info{};
  std::unique_ptr<SNDFILE, int (*)(SNDFILE*)> file{nullptr, sf_close};
};

SoundFile::SoundFile(const std::filesystem::path& path) : decoder(std::make_unique<Decoder>()) {
  decoder->file.reset(sf_open(path.c_str(), SFM_READ, &decoder->info));
  if (!decoder->file) throw std::runtime_error("Cannot read the sound " + path.string() + ": " + sf_strerror(nullptr));
  if (Channels() > 2 || FrameCount() <= 0) throw std::runtime_error(path.string() + " is not mono or stereo sound");
}

SoundFile::~SoundFile() = default;

int SoundFile::Channels() const { return decoder->info.channels; }
int SoundFile::SampleRate() const { return decoder->info.samplerate; }
std::int64_t SoundFile::FrameCount() const { return decoder->info.frames; }

std::size_t SoundFile::Read(std::span<std::int16_t> samples, bool loop) {
  const auto read = [this](std::span<std::int16_t> into) {
    return static_cast<std::size_t>(sf_read_short(decoder->file.get(), into.data(), std::ssize(into)));
  };
  std::size_t filled = read(samples);
  if (loop && filled < samples.size() && sf_seek(decoder->file.get(), 0, SEEK_SET) == 0) {
    filled += read(samples.subspan(filled));
  }
  return filled;
}

}  // namespace tavrin
