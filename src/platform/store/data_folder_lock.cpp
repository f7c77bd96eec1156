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

  file = open((folder / "lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
  if (file >= 0 && flock(file, LOCK_EX | LOCK_NB) == 0) return;

  const int error = errno;
  if (file >= 0) close(file);
  if (error == EWOULDBLOCK) {
    throw std::runtime_error("the game is already running on the data folder " + folder.string());
  }
  throw std::system_error(error, std::generic_category(), unusable);
}

DataFolderLock::~DataFolderLock() { close(file); }

}  // namespace tavrin
