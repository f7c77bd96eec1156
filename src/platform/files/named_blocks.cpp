/*
 * Stores named blocks of bytes one after another, each as a length and a name, then a length and
 * the contents. PackBlocks writes that form and UnpackBlocks reads it back into memory, while
 * PackedBlocks notes only the names and places of the blocks in an open file and reads contents
 * when Find asks for them. Both readers check a name's length before they take the name, and let
 * the later of two blocks with one name hold.
 */
#include "platform/files/named_blocks.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <limits>
#include <system_error>
#include <utility>

namespace tavrin {

namespace {

/// Fills `bytes` from `offset` on; false if the file ends before they are all read, or cannot be read.
bool ReadAt(int file, std::span<std::uint8_t> bytes, std::uint64_t offset) {
  while (!bytes.empty()) {
    const long count = pread(file, bytes.data(), bytes.size(), static_cast<off_t>(offset));
    // A signal can interrupt pread before it has read anything, so that is tried again; a count of
    // zero is the end of the file.
    if (count < 0 && errno == EINTR) continue;
    if (count <= 0) return false;
    bytes = bytes.subspan(static_cast<std::size_t>(count));
    offset += static_cast<std::uint64_t>(count);
  }
  return true;
}

/// Throws for a block that cannot be one of a set: the `count`th, its name `nameSize` bytes long.
void CheckBlock(std::size_t count, std::uint32_t nameSize) {
  // The count is of the blocks already taken, so exactly kMostBlocks pass and the next is refused.
  // Repeated names count too, as both callers check before duplicates are merged.
  if (count >= BlockLimits::kMostBlocks) {
    throw std::runtime_error(fmt::format("the blocks are more than {}", BlockLimits::kMostBlocks));
  }
  if (nameSize == 0) throw std::runtime_error(fmt::format("block {} has no name", count + 1));
  if (nameSize > BlockLimits::kLongestName) {
    throw std::runtime_error(fmt::format("block {} has a name of {} bytes", count + 1, nameSize));
  }
}

}  // namespace

Bytes PackBlocks(const NamedBlocks& blocks) {
  Bytes packed;
  for (const auto& [name, block] : blocks) {
    for (const ByteSpan piece : {AsBytes(name), ByteSpan(block)}) {
      AppendUint32(packed, static_cast<std::uint32_t>(piece.size()));
      Append(packed, piece);
    }
  }
  return packed;
}

NamedBlocks UnpackBlocks(ByteSpan packed) {
  NamedBlocks blocks;
  ByteReader reader(packed);
  for (std::size_t count = 0; !reader.Rest().empty(); ++count) {
    const std::uint32_t nameSize = reader.TakeUint32();
    CheckBlock(count, nameSize);
    const std::string_view name = AsText(reader.Take(nameSize));
    const ByteSpan block = reader.Take(reader.TakeUint32());
    blocks[std::string(name)].assign(block.begin(), block.end());
  }
  return blocks;
}

// Owns `file` from here on, even if it throws.
PackedBlocks::PackedBlocks(int file) : file(file) {
  try {
    struct stat status{};
    if (fstat(file, &status) != 0) throw std::system_error(errno, std::generic_category(), "cannot measure the blocks");
    const auto end = static_cast<std::uint64_t>(status.st_size);
    // Only the lengths and the names are wanted, read through a window that moves down the file.
    constexpr std::uint64_t kWindow = 64 * 1024;
    Bytes window;
    std::uint64_t windowStart = 0;
    // The span returned points into the window and holds only until the next call, which may
    // refill it; callers copy or decode it at once.
    const auto take = [&](std::uint64_t at, std::uint64_t count) {
      if (at + count > end) throw std::runtime_error("the blocks are cut short");
      if (at < windowStart || at + count > windowStart + window.size()) {
        // Near the end the window shrinks to what is left, since ReadAt fails if it cannot fill
        // its span; a name longer than the window widens it.
        window.resize(std::max(count, std::min(kWindow, end - at)));
        if (!ReadAt(file, window, at)) throw std::runtime_error("the blocks cannot be read");
        windowStart = at;
      }
      return ByteSpan(window).subspan(at - windowStart, count);
    };
    const auto takeLength = [&](std::uint64_t at) { return ByteReader(take(at, 4)).TakeUint32(); };

    for (std::uint64_t offset = 0; offset < end;) {
      const std::uint32_t nameSize = takeLength(offset);
      CheckBlock(places.size(), nameSize);
      const auto nameAt = static_cast<std::uint32_t>(names.size());
      names.append(AsText(take(offset + 4, nameSize)));
      offset += 4 + nameSize;
      // With a name of 2 bytes at offset 0 and a block of 5, the name's length is at 0, the name
      // at 4, the block's length at 6 and its contents at 10, so the next block starts at 15.
      const Place place{offset + 4, takeLength(offset), nameAt, nameSize};
      offset = place.offset + place.size;
      if (offset > end) throw std::runtime_error("the blocks are cut short");
      places.push_back(place);
    }
    // Of two blocks with one name, the later holds: it comes first among those of its name, and the others go.
    std::ranges::sort(places, [this](const Place& a, const Place& b) {
      // The offsets are swapped between the pairs to sort them downwards: of equal names at 10 and
      // 50, the one at 50 comes first and is the one that unique keeps.
      return std::pair(NameOf(a), b.offset) < std::pair(NameOf(b), a.offset);
    });
    const auto [kept, last] = std::ranges::unique(places, {}, [this](const Place& place) { return NameOf(place); });
    places.erase(kept, last);
    names.shrink_to_fit();
    places.shrink_to_fit();
  } catch (...) {
    // The destructor does not run for an object whose constructor threw, so the descriptor is
    // closed here.
    close(file);
    throw;
  }
}

PackedBlocks PackedBlocks::Open(const FileAt& file) {
  UniqueDescriptor opened = file.OpenToRead();
  if (!opened) throw std::system_error(ENOENT, std::generic_category(), "cannot open " + file.Path().string());
  try {
    // The descriptor is released before the constructor runs, so that only one of the two ever
    // closes it.
    return PackedBlocks(opened.Release());
  } catch (const std::exception& failure) {
    throw std::runtime_error(fmt::format("{}: {}", file.Path().string(), failure.what()));
  }
}

PackedBlocks::PackedBlocks(PackedBlocks&& other) noexcept
    : inMemory(std::move(other.inMemory)),
      names(std::move(other.names)),
      places(std::move(other.places)),
      file(std::exchange(other.file, -1)) {}

PackedBlocks& PackedBlocks::operator=(PackedBlocks&& other) noexcept {
  // Without this test, moving an object onto itself would close the descriptor it still needs.
  if (this == &other) return *this;
  if (file >= 0) close(file);
  inMemory = std::move(other.inMemory);
  names = std::move(other.names);
  places = std::move(other.places);
  file = std::exchange(other.file, -1);
  return *this;
}

PackedBlocks::~PackedBlocks() {
  if (file >= 0) close(file);
}

std::optional<Bytes> PackedBlocks::Find(std::string_view name) const {
  if (const auto found = inMemory.find(name); found != inMemory.end()) return found->second;
  // Relies on the constructor having left the places sorted by name, each name once.
  const auto found = std::ranges::lower_bound(places, name, {}, [this](const Place& place) { return NameOf(place); });
  if (found == places.end() || NameOf(*found) != name) return std::nullopt;
  Bytes block(found->size);
  if (!ReadAt(file, block, found->offset)) return std::nullopt;
  return block;
}

std::vector<std::string> PackedBlocks::Names() const {
  std::vector<std::string> all;
  for (const auto& [name, block] : inMemory) all.push_back(name);
  for (const Place& place : places) all.emplace_back(NameOf(place));
  return all;
}

}  // namespace tavrin
