#include "platform/store/data_folder_lock.h"

#include <fmt/format.h>
#include <sys/file.h>

#include <cerrno>
#include <system_error>

namespace tavrin {

DataFolderLock::DataFolderLock(Folder folder) : folder(std::move(folder)) {
  Take();
  this->folder.GuardWrites([this] { Check(); });
}

DataFolderLock::~DataFolderLock() { folder.GuardWrites(nullptr); }

void DataFolderLock::Take() {
  const FileAt lock = folder.File("lock");
  UniqueDescriptor opened;
  try {
    opened = lock.OpenToLock();
  } catch (const std::system_error& error) {
    throw std::runtime_error(fmt::format("cannot use the data folder {}: {}", folder.Path().string(), error.what()));
  } catch (const std::exception& error) {
    throw std::runtime_error(fmt::format("cannot use the data folder {}: {}", folder.Path().string(), error.what()));
  }
  // On a read-only disk without the file no game can write there anyway.
  if (!opened) return;
  if (flock(opened.Get(), LOCK_EX | LOCK_NB) != 0) {
    if (errno == EWOULDBLOCK) {
      throw std::runtime_error(fmt::format("the game is already running on the data folder {} (it holds {})",
                                           folder.Path().string(), lock.Path().string()));
    }
    throw std::system_error(errno, std::generic_category(), "cannot lock " + lock.Path().string());
  }
  file = std::move(opened);
}

void DataFolderLock::Check() {
  const std::lock_guard guard(mutex);
  if (!folder.StillThere()) {
    folder.Reopen();
  } else if (file && folder.File("lock").Is(file.Get())) {
    return;
  }
  // Deleted or replaced while the game ran: whoever holds the file that has the name now has the folder.
  UniqueDescriptor held = std::move(file);
  Take();
}

}  // namespace tavrin
