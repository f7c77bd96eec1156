#include "platform/audio/sound_file.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <iterator>
#include <optional>

#include "platform/files/folders.h"

namespace tavrin {
namespace {

namespace fs = std::filesystem;

std::string ReadAll(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

/// What the decoder makes of a file, or none if it refuses it.
std::optional<double> DecodedSeconds(const fs::path& path) {
  try {
    return SoundFile(path).Seconds();
  } catch (const std::runtime_error&) {
    return std::nullopt;
  }
}

std::optional<double> ReadSeconds(const fs::path& path) {
  try {
    return SoundSeconds(path);
  } catch (const std::runtime_error&) {
    return std::nullopt;
  }
}

TEST(SoundSecondsTest, AgreesWithTheDecoderOnEveryShippedSound) {
  int count = 0;
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(AssetFolder() / "audio")) {
    if (entry.path().extension() != ".ogg") continue;
    ++count;
    EXPECT_EQ(SoundSeconds(entry.path()), SoundFile(entry.path()).Seconds()) << entry.path();
  }
  EXPECT_GT(count, 20);
}

/// An Ogg page of one packet; its checksum is left out, as nothing here reads it.
std::string OggPage(std::uint8_t flags, std::int64_t granule, const std::string& packet) {
  std::string page = "OggS";
  page += '\0';
  page += static_cast<char>(flags);
  for (int i = 0; i < 8; ++i) page += static_cast<char>(granule >> (8 * i));
  page += std::string("\x2a\0\0\0", 4) + std::string(8, '\0');
  page += static_cast<char>(1);
  page += static_cast<char>(packet.size());
  return page + packet;
}

/// Only the first and last pages are read: a stream of nothing else, which no decoder would open, still has a length.
TEST(SoundSecondsTest, ReadsAStreamsLengthFromItsPages) {
  // Version 0, two channels, 22,050 frames a second, then the bit rates and block sizes.
  std::string identification = std::string("\x01vorbis", 7) + std::string(4, '\0') + '\x02';
  identification += std::string("\x22\x56\0\0", 4) + std::string(12, '\0') + "\xb8\x01";
  const TemporaryFolder folder;
  const fs::path path = folder.Path() / "bare.ogg";
  std::ofstream(path, std::ios::binary) << OggPage(0x02, 0, identification) << OggPage(0x04, 55125, "");
  EXPECT_EQ(SoundSeconds(path), 2.5);
  EXPECT_EQ(DecodedSeconds(path), std::nullopt);
}

/// A damaged file gets the decoder's own answer, or the same refusal, and never a length of its pages'.
TEST(SoundSecondsTest, LeavesWhatItCannotTrustToTheDecoder) {
  const fs::path shipped = AssetFolder() / "audio" / "board" / "path_complete.ogg";
  const std::string whole = ReadAll(shipped);
  ASSERT_GT(whole.size(), 4096u);
  const std::size_t lastPage = whole.rfind("OggS");
  const struct {
    const char* name;
    std::function<std::string()> make;
  } cases[] = {
      {"cut short", [&] { return whole.substr(0, whole.size() * 2 / 3); }},
      {"with bytes after its end", [&] { return whole + std::string(300, 'x'); }},
      {"whose last page does not say so", [&] { return std::string(whole).replace(lastPage + 5, 1, 1, '\0'); }},
      {"of another stream at its end", [&] { return std::string(whole).replace(lastPage + 14, 1, 1, '\x7f'); }},
      {"that is not a sound", [] { return std::string(5000, 'x'); }},
      {"that is empty", [] { return std::string(); }},
  };
  const TemporaryFolder folder;
  for (const auto& [name, make] : cases) {
    const fs::path path = folder.Path() / "damaged.ogg";
    std::ofstream(path, std::ios::binary) << make();
    EXPECT_EQ(ReadSeconds(path), DecodedSeconds(path)) << name;
  }
  EXPECT_THROW(SoundSeconds(folder.Path() / "missing.ogg"), std::runtime_error);
}

}  // namespace
}  // namespace tavrin
