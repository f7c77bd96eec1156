#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/files/bytes.h"
#include "platform/files/folder.h"

namespace tavrin {

/// Blocks of bytes by name: the entries of a store, or the assets of a content group.
using NamedBlocks = std::map<std::string, Bytes, std::less<>>;

/// Far more than any set of blocks holds: whatever a file declares is held to these before anything is taken for it.
struct BlockLimits {
  static constexpr std::size_t kMostBlocks = 1 << 16;
  static constexpr std::uint32_t kLongestName = 1024;
};

/// For each block its name and then its bytes, both after their length in 4 bytes.
Bytes PackBlocks(const NamedBlocks& blocks);
/// Throws if `packed` is cut short, or declares what `BlockLimits` refuses or a block without a name.
NamedBlocks UnpackBlocks(ByteSpan packed);

/// Named blocks that stay packed in their file, each read from it when it is asked for; or, without a file, held in
/// memory. The file is held open, so that another file that takes its name changes nothing of what is read.
class PackedBlocks final {
 public:
  PackedBlocks() = default;
  explicit PackedBlocks(NamedBlocks blocks) : inMemory(std::move(blocks)) {}
  /// Those of the open `file`, packed as `PackBlocks` packs them, of which only the names are read now. Takes the file,
  /// and throws as `UnpackBlocks` does, or if it cannot be read.
  explicit PackedBlocks(int file);
  /// Throws if there is no such file or it cannot be read, and as `UnpackBlocks`.
  static PackedBlocks Open(const FileAt& file);

  PackedBlocks(PackedBlocks&& other) noexcept;
  PackedBlocks& operator=(PackedBlocks&& other) noexcept;
  ~PackedBlocks();

  /// Nothing if there is no such block, or if the file cannot be read.
  std::optional<Bytes> Find(std::string_view name) const;
  /// In order.
  std::vector<std::string> Names() const;

 private:
  /// Where a block lies in the file, and its name in `names`.
  struct Place {
    std::uint64_t offset;
    std::uint32_t size;
    std::uint32_t nameAt;
    std::uint32_t nameSize;
  };

  std::string_view NameOf(const Place& place) const {
    return std::string_view(names).substr(place.nameAt, place.nameSize);
  }

  NamedBlocks inMemory;
  /// The names one after the other, in one block: a map of short strings would take several times their size.
  std::string names;
  /// In the order of the names.
  std::vector<Place> places;
  int file = -1;
};

}  // namespace tavrin
