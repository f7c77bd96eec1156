#include "platform/store/data_folder_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

namespace tavrin {

DataFolderLock::DataFolderLock(const std::filesystem::path& folder) {
  const std::string unusable = "cannot use the data folder " + folder.string();
  std::error_code notMade;
  std::filesystem::create_directories(folder, notMade);
  if (notMade) throw std::system_error(notMade, unusable);

  const std::filesystem::path lock = folder / "lock";
  file = open(lock.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0666);
  // On a read-only disk the game still plays; its saves fail until there is room again. A lock held for reading
  // keeps a second game out all the same, and without the file no game can write there anyway.
  if (file < 0 && (errno == EROFS || errno == EACCES)) {
    file = open(lock.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (file < 0 && errno == ENOENT) return;
  }
  if (file >= 0 && flock(file, LOCK_EX | LOCK_NB) == 0) return;

  const int error = errno;
  if (file >= 0) close(file);
  if (error == EWOULDBLOCK) {
    throw std::runtime_error("the game is already running on the data folder " + folder.string());
  }
  throw std::system_error(error, std::generic_category(), unusable);
}

DataFolderLock::~DataFolderLock() {
  if (file >= 0) close(file);
}

}  // namespace tavrin
