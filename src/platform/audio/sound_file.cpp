/*
 * Decodes sound files into 16-bit samples through libsndfile, and tells how long they last. The
 * constructor of `SoundFile` opens and checks the file once; after that the accessors read the
 * stored info, and each `Read` goes on from where the last one stopped. `SoundSeconds` first tries
 * `VorbisSeconds`, which reads only the two ends of the file and gives up on whatever it does not
 * recognise, and then falls back to a `SoundFile`.
 */
#include "platform/audio/sound_file.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <optional>
#include <stdexcept>
#include <string_view>
#include <vector>

#include "platform/audio/sound_libraries.h"
#include "platform/files/folder.h"

namespace tavrin {
namespace {

/// No page of an Ogg stream is longer: its header, 255 lacing values and 255 segments of 255 bytes.
constexpr std::size_t kLongestPage = 27 + 255 + 255 * 255;
// Bits of a page's flags. The first page must have this one alone, while the last page may have
// others beside its own.
constexpr std::uint8_t kFirstPage = 0x02;
constexpr std::uint8_t kLastPage = 0x04;

// Needs at least `sizeof(Number)` bytes and goes from the last to the first: 44 AC 00 00 gives
// 0xAC, then 0xAC44, which is 44100. Without the cast to unsigned, a byte such as AC could be
// negative and spoil the higher bits.
template <class Number>
Number ReadLittleEndian(std::span<const char> bytes) {
  Number value = 0;
  for (std::size_t i = sizeof(Number); i-- > 0;) value = (value << 8) | static_cast<std::uint8_t>(bytes[i]);
  return value;
}

/// One page's header, if `bytes` begins with a whole one.
struct OggPage {
  std::uint8_t flags = 0;
  // In Vorbis, the count of frames finished by the end of this page; -1 if no packet ends on it,
  // hence signed.
  std::int64_t granule = 0;
  std::uint32_t serial = 0;
  std::size_t headerSize = 0;
  std::size_t size = 0;

  static std::optional<OggPage> At(std::span<const char> bytes) {
    if (bytes.size() < 27 || std::string_view(bytes.data(), 4) != "OggS" || bytes[4] != 0) return std::nullopt;
    OggPage page{.flags = static_cast<std::uint8_t>(bytes[5]),
                 .granule = ReadLittleEndian<std::int64_t>(bytes.subspan(6, 8)),
                 .serial = ReadLittleEndian<std::uint32_t>(bytes.subspan(14, 4)),
                 .headerSize = 27 + std::size_t{static_cast<std::uint8_t>(bytes[26])}};
    // Byte 26 counts the lacing values that follow the 27 fixed bytes, so the header can be longer
    // than what was checked so far.
    if (bytes.size() < page.headerSize) return std::nullopt;
    page.size = page.headerSize;
    // The lacing values add up to the body: with two of them, 255 and 10, the header is 29 bytes
    // and the page 294. The page may reach past `bytes`, so callers compare its size themselves.
    for (std::size_t i = 27; i < page.headerSize; ++i) page.size += static_cast<std::uint8_t>(bytes[i]);
    return page;
  }
};

/// The length of a whole mono or stereo Vorbis stream that starts at sample 0, or none if it is anything else.
std::optional<double> VorbisSeconds(const std::filesystem::path& path) {
  UniqueDescriptor in;
  struct stat status{};
  try {
    in = FileAt(path).OpenToRead();
  } catch (const std::exception&) {
    // No error is lost: `SoundSeconds` then opens the file as a `SoundFile`, which throws with the
    // reason.
    return std::nullopt;
  }
  if (!in || fstat(in.Get(), &status) != 0) return std::nullopt;
  const auto fileSize = static_cast<std::size_t>(status.st_size);
  // A short read counts as a failure, so the buffers below are either full or not used.
  const auto readAt = [&](std::span<char> bytes, std::size_t offset) {
    return pread(in.Get(), bytes.data(), bytes.size(), static_cast<off_t>(offset)) == std::ssize(bytes);
  };

  // The first page holds the identification header alone: its channels and its sample rate.
  std::array<char, 27 + 255 + 30> buffer{};
  // A file shorter than the buffer is read only as far as it goes.
  const std::span<const char> head = std::span(buffer).first(std::min(buffer.size(), fileSize));
  if (!readAt(std::span(buffer).first(head.size()), 0)) return std::nullopt;
  const std::optional<OggPage> first = OggPage::At(head);
  if (!first || first->flags != kFirstPage || first->granule != 0 || first->size > head.size()) return std::nullopt;
  const std::span<const char> identification = head.subspan(first->headerSize, first->size - first->headerSize);
  // 16 bytes reach just to the end of the sample rate, the last field read here.
  if (identification.size() < 16 || std::string_view(identification.data(), 7) != "\x01vorbis" ||
      ReadLittleEndian<std::uint32_t>(identification.subspan(7, 4)) != 0) {
    return std::nullopt;
  }
  const auto channels = static_cast<std::uint8_t>(identification[11]);
  const auto sampleRate = ReadLittleEndian<std::uint32_t>(identification.subspan(12, 4));
  if (channels < 1 || channels > 2 || sampleRate == 0) return std::nullopt;

  // The last page ends the file, and its granule position is the number of frames.
  const std::size_t tailSize = std::min(fileSize, kLongestPage);
  std::vector<char> tail(tailSize);
  if (!readAt(tail, fileSize - tailSize)) return std::nullopt;
  // Searches backwards from the last place where a header fits: with a tail of 100 bytes, `at` is
  // first 73. A tail under 27 bytes is tried at 0 only, and fails there.
  for (std::size_t at = tailSize - std::min<std::size_t>(tailSize, 27) + 1; at-- > 0;) {
    const std::optional<OggPage> page = OggPage::At(std::span(tail).subspan(at));
    // "OggS" can also turn up by chance inside a page's data, so a match counts only if its page
    // ends exactly where the file does.
    if (!page || at + page->size != tailSize) continue;
    // Another serial means that a different stream ends the file, and a missing end flag that the
    // stream was cut off; in both cases the granule is not the whole length.
    if (page->serial != first->serial || !(page->flags & kLastPage) || page->granule <= 0) return std::nullopt;
    // For example, 441000 frames at 44100 Hz last 10 s.
    return static_cast<double>(page->granule) / sampleRate;
  }
  return std::nullopt;
}

}  // namespace

// The order of the members matters: `file` is closed by a function of `library`, so it must be
// declared after it and thus destroyed before it.
struct SoundFile::Decoder {
  /// Throws if the library cannot be loaded.
  const std::shared_ptr<const SndfileLibrary> library = SndfileLibrary::Hold();
  // libsndfile wants the format zeroed before it opens a file for reading, and then fills in the
  // rest.
  SF_INFO info{};
  std::unique_ptr<SNDFILE, int (*)(SNDFILE*)> file{nullptr, library->sf_close};
};

SoundFile::SoundFile(const std::filesystem::path& path) : decoder(std::make_unique<Decoder>()) {
  // Opened by the folders' rule, which never waits on what is not a plain file; the decoder takes the descriptor.
  UniqueDescriptor opened = FileAt(path).OpenToRead();
  if (!opened) throw std::runtime_error("Cannot read the sound " + path.string() + ": there is no such file");
  // `SF_TRUE` makes `sf_close` close the descriptor as well, which is why it is released here.
  decoder->file.reset(decoder->library->sf_open_fd(opened.Release(), SFM_READ, &decoder->info, SF_TRUE));
  if (!decoder->file)
    throw std::runtime_error("Cannot read the sound " + path.string() + ": " + decoder->library->sf_strerror(nullptr));
  // With no frames refused, a looping read always has something to return to.
  if (Channels() > 2 || FrameCount() <= 0) throw std::runtime_error(path.string() + " is not mono or stereo sound");
}

// Defined here, where `Decoder` is a complete type.
SoundFile::~SoundFile() = default;

int SoundFile::Channels() const { return decoder->info.channels; }
int SoundFile::SampleRate() const { return decoder->info.samplerate; }
std::int64_t SoundFile::FrameCount() const { return decoder->info.frames; }

// Counts samples, not frames. A stereo file of 5000 frames holds 10000: a looping read of 8192
// takes 8192, and the next takes the 1808 left and 6384 from the start. It goes back at most once
// in a call. Without `loop`, a result below the size asked for marks the end.
std::size_t SoundFile::Read(std::span<std::int16_t> samples, bool loop) {
  const auto read = [this](std::span<std::int16_t> into) {
    return static_cast<std::size_t>(
        decoder->library->sf_read_short(decoder->file.get(), into.data(), std::ssize(into)));
  };
  std::size_t filled = read(samples);
  if (loop && filled < samples.size() && decoder->library->sf_seek(decoder->file.get(), 0, SEEK_SET) == 0) {
    filled += read(samples.subspan(filled));
  }
  return filled;
}

double SoundSeconds(const std::filesystem::path& path) {
  if (const std::optional<double> seconds = VorbisSeconds(path)) return *seconds;
  return SoundFile(path).Seconds();
}

}  // namespace tavrin
