#pragma once

#include <filesystem>

#include "platform/files/named_blocks.h"

namespace tavrin {

/// What a content folder offers, from its "manifest.json": one file to a group, which holds its assets by address.
struct ContentManifest {
  struct Group {
    /// A plain name, beside the manifest.
    std::string file;
    std::int64_t size = 0;
    /// In lower-case hexadecimal.
    std::string sha256;

    bool Matches(ByteSpan contents) const;
  };

  static constexpr std::string_view kFileName = "manifest.json";
  static constexpr std::int64_t kLargestManifest = 1 << 20;
  static constexpr std::int64_t kLargestGroup = 256 << 20;

  /// Throws if it is malformed, or names a file elsewhere or of an implausible size.
  static ContentManifest Parse(std::string_view text);

  std::map<std::string, Group, std::less<>> groups;
};

/// In lower-case hexadecimal.
std::string Sha256(ByteSpan contents);

/// Writes the groups and their manifest into `folder`, which any web server can then serve as it is.
void PublishContent(const std::filesystem::path& folder, const std::map<std::string, NamedBlocks>& groups);

}  // namespace tavrin
