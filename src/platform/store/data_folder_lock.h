#pragma once

#include <filesystem>

namespace tavrin {

/// Keeps a data folder for one game, so that two never write over each other's saves. The system lets go of it if the
/// process dies.
class DataFolderLock final {
 public:
  /// Makes the folder if need be. Throws, with a line for the player, if it cannot or if another game has it. A folder
  /// that can only be read is taken as it is.
  explicit DataFolderLock(const std::filesystem::path& folder);
  ~DataFolderLock();
  DataFolderLock(const DataFolderLock&) = delete;
  DataFolderLock& operator=(const DataFolderLock&) = delete;

 private:
  int file = -1;
};

}  // namespace tavrin
