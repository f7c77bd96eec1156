#pragma once

#include <mutex>

#include "platform/files/folder.h"

namespace tavrin {

/// Keeps a data folder for one game, so that two never write over each other's saves. The system lets go of it if the
/// process dies.
///
/// The lock is held on the file `lock` in the folder. Before anything is written in the folder it is checked that the
/// name still leads to the file held: if the file, or the whole folder, was deleted or replaced meanwhile, the folder
/// and the file are made again and locked anew, and if another game holds them by then the write is refused.
class DataFolderLock final {
 public:
  /// Makes the folder if need be. Throws, with a line for the player that names the file, if it cannot or if another
  /// game has it. A folder that can only be read is taken as it is.
  explicit DataFolderLock(Folder folder);
  ~DataFolderLock();
  DataFolderLock(const DataFolderLock&) = delete;
  DataFolderLock& operator=(const DataFolderLock&) = delete;

  /// Throws, as at the start, if the folder is no longer this game's and cannot be made so again.
  void Check();

 private:
  void Take();

  Folder folder;
  std::mutex mutex;
  UniqueDescriptor file;
};

}  // namespace tavrin
