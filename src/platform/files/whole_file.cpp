#include "platform/files/whole_file.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <system_error>
#include <utility>

namespace tavrin {

namespace fs = std::filesystem;

namespace {

[[noreturn]] void Fail(std::string_view action, const fs::path& path) {
  const int error = errno;
  throw std::system_error(error, std::generic_category(), "cannot " + std::string(action) + " " + path.string());
}

class OpenFile final {
 public:
  OpenFile(const FileOperations& system, const fs::path& path, int flags)
      : system(system), path(path), file(system.Open(path.c_str(), flags)) {
    if (file < 0) Fail("open", path);
  }
  OpenFile(const OpenFile&) = delete;
  OpenFile& operator=(const OpenFile&) = delete;
  ~OpenFile() {
    if (file >= 0) system.Close(file);
  }

  /// Measures the file first, so that one too large is refused unread.
  Bytes ReadAll(std::size_t largest) const {
    constexpr std::size_t kChunk = 64 * 1024;
    struct stat status{};
    if (fstat(file, &status) != 0) Fail("measure", path);
    if (static_cast<std::uintmax_t>(status.st_size) > largest) TooLarge(largest);
    Bytes contents;
    while (true) {
      // It may grow meanwhile, or not know its size.
      if (contents.size() > largest) TooLarge(largest);
      const std::size_t size = contents.size();
      contents.resize(size + kChunk);
      const long count = read(file, contents.data() + size, kChunk);
      if (count < 0 && errno != EINTR) Fail("read", path);
      contents.resize(size + static_cast<std::size_t>(std::max(count, 0L)));
      if (count == 0) return contents;
    }
  }

  [[noreturn]] void TooLarge(std::size_t largest) const {
    throw FileTooLarge(fmt::format("{} holds more than {} bytes", path.string(), largest));
  }

  void WriteAll(ByteSpan bytes) const {
    while (!bytes.empty()) {
      const long count = system.Write(file, bytes);
      if (count < 0 && errno == EINTR) continue;
      if (count <= 0) Fail("write", path);
      bytes = bytes.subspan(static_cast<std::size_t>(count));
    }
  }

  void SyncAndClose() {
    // Some file systems have nothing to sync for a folder, and say so with EINVAL.
    if (system.Sync(file) != 0 && errno != EINVAL) Fail("sync", path);
    if (system.Close(std::exchange(file, -1)) != 0) Fail("close", path);
  }

 private:
  const FileOperations& system;
  fs::path path;
  int file;
};

}  // namespace

int FileOperations::Open(const char* path, int flags) const { return open(path, flags | O_CLOEXEC, 0666); }
long FileOperations::Write(int file, ByteSpan bytes) const { return write(file, bytes.data(), bytes.size()); }
int FileOperations::Sync(int file) const { return fsync(file); }
int FileOperations::Close(int file) const { return close(file); }
int FileOperations::Rename(const char* from, const char* to) const { return std::rename(from, to); }

std::optional<Bytes> ReadWholeFile(const fs::path& path, std::size_t largest) {
  if (!fs::exists(path)) return std::nullopt;
  const FileOperations system;
  return OpenFile(system, path, O_RDONLY).ReadAll(largest);
}

void WriteWholeFile(const fs::path& path, ByteSpan contents, const FileOperations& system) {
  const fs::path folder = fs::absolute(path).parent_path();
  fs::create_directories(folder);
  const fs::path temporary = path.string() + ".tmp";
  try {
    OpenFile file(system, temporary, O_WRONLY | O_CREAT | O_TRUNC);
    file.WriteAll(contents);
    file.SyncAndClose();
    if (system.Rename(temporary.c_str(), path.c_str()) != 0) Fail("replace", path);
  } catch (const std::system_error&) {
    unlink(temporary.c_str());
    throw;
  }
  // The new name lasts only once the folder is on the disk as well.
  OpenFile(system, folder, O_RDONLY | O_DIRECTORY).SyncAndClose();
}

bool IsPlainFileName(std::string_view name) {
  constexpr std::string_view kAllowed = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789._-";
  return !name.empty() && name.front() != '.' && name.find_first_not_of(kAllowed) == std::string_view::npos;
}

}  // namespace tavrin
