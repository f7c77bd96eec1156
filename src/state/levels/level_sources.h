#pragma once

#include <filesystem>

#include "platform/files/named_blocks.h"
#include "state/levels/level_json.h"

namespace tavrin {

/// One pack or pool of `assets/levels`, whose README describes the layout.
struct LevelSourceFile {
  /// Its path below the folder of the sources, without the extension.
  std::string name;
  /// The first line.
  JsonField header;
  std::vector<RatedLevel> levels;

  /// Where the level at `index` lies in the content.
  std::string AddressOf(int index) const { return fmt::format("Data/Levels/{}/{}", name, index); }
};

/// The `.jsonl` files of one folder below `root`, in the order of their names; none if there is no such folder.
/// Throws `DataError`, naming the file and the line, for a malformed level.
std::vector<LevelSourceFile> ReadLevelSources(const std::filesystem::path& root, std::string_view folder);

/// The assets of the content group "Levels". Throws `DataError` for anything that the game could not play.
NamedBlocks BuildLevelContent(const std::filesystem::path& root);

}  // namespace tavrin
