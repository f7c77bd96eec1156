#pragma once

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <filesystem>

namespace tavrin {

/// Makes a folder that nothing can be written in or renamed out of, or a file that cannot be changed, renamed or
/// removed, for as long as it lives: a folder by its permissions, or for the superuser, whom they do not bind, either
/// by the file system's flag that binds everyone. `Made` is false where neither can be had.
class Unchangeable final {
 public:
  explicit Unchangeable(std::filesystem::path folder) : folder(std::move(folder)) {
    if (geteuid() != 0) {
      if (!std::filesystem::is_directory(this->folder)) return;
      std::filesystem::permissions(this->folder, std::filesystem::perms::all, std::filesystem::perm_options::remove);
      std::filesystem::permissions(this->folder,
                                   std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec,
                                   std::filesystem::perm_options::add);
      made = true;
      return;
    }
    made = SetImmutable(true);
  }
  ~Unchangeable() { Undo(); }
  Unchangeable(const Unchangeable&) = delete;
  Unchangeable& operator=(const Unchangeable&) = delete;

  bool Made() const { return made; }

  void Undo() {
    if (!std::exchange(made, false)) return;
    if (geteuid() != 0) {
      std::filesystem::permissions(folder, std::filesystem::perms::owner_all, std::filesystem::perm_options::add);
    } else {
      SetImmutable(false);
    }
  }

 private:
  bool SetImmutable(bool immutable) const {
    const int file = open(folder.c_str(), O_RDONLY | O_CLOEXEC);
    if (file < 0) return false;
    int flags = 0;
    bool done = ioctl(file, FS_IOC_GETFLAGS, &flags) == 0;
    flags = immutable ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL;
    done = done && ioctl(file, FS_IOC_SETFLAGS, &flags) == 0;
    close(file);
    return done;
  }

  std::filesystem::path folder;
  bool made = false;
};

}  // namespace tavrin
