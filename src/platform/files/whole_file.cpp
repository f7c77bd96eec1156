#include "platform/files/whole_file.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <random>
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
  /// The result of an open: a file, or -1 with the reason in errno.
  struct Opened {
    int file;
  };

  OpenFile(const FileOperations& system, const fs::path& path, int flags)
      : OpenFile(system, path, Opened{system.Open(path.c_str(), flags)}) {}
  OpenFile(const FileOperations& system, const fs::path& path, Opened opened)
      : system(system), path(path), file(opened.file) {
    if (file < 0) Fail("open", path);
  }
  OpenFile(const OpenFile&) = delete;
  OpenFile& operator=(const OpenFile&) = delete;
  ~OpenFile() {
    if (file >= 0) system.Close(file);
  }

  Bytes ReadAll() const {
    constexpr std::size_t kChunk = 64 * 1024;
    Bytes contents;
    while (true) {
      const std::size_t size = contents.size();
      contents.resize(size + kChunk);
      const long count = read(file, contents.data() + size, kChunk);
      if (count < 0 && errno != EINTR) Fail("read", path);
      contents.resize(size + static_cast<std::size_t>(std::max(count, 0L)));
      if (count == 0) return contents;
    }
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

constexpr int kMostNameTries = 100;
constexpr std::string_view kNameCharacters = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
constexpr std::size_t kSuffixLength = 8;

std::string RandomSuffix() {
  thread_local std::mt19937_64 random(std::random_device{}());
  std::uniform_int_distribution<std::size_t> pick(0, kNameCharacters.size() - 1);
  std::string suffix(kSuffixLength, ' ');
  for (char& c : suffix) c = kNameCharacters[pick(random)];
  return suffix;
}

/// The temporary files of earlier writes to `path` that a kill or a power cut left behind. Only this game writes to
/// its data folder, one file by one thread, so none of them is still being written.
void RemoveLeftovers(const fs::path& folder, const fs::path& path) {
  const std::string prefix = path.filename().string() + ".";
  std::error_code error;
  for (fs::directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error)) {
    const std::string name = entry->path().filename().string();
    if (name.size() == prefix.size() + kSuffixLength + 4 && name.starts_with(prefix) && name.ends_with(".tmp")) {
      unlink(entry->path().c_str());
    }
  }
}

}  // namespace

NotAPlainFile::NotAPlainFile(const fs::path& path)
    : std::runtime_error(fmt::format("{} is not a plain file", path.string())) {}

OversizedFile::OversizedFile(const fs::path& path, std::int64_t size)
    : std::runtime_error(fmt::format("{} is far larger than it can be ({} bytes)", path.string(), size)), size(size) {}

int FileOperations::Open(const char* path, int flags) const { return open(path, flags | O_CLOEXEC, 0666); }
long FileOperations::Write(int file, ByteSpan bytes) const { return write(file, bytes.data(), bytes.size()); }
int FileOperations::Sync(int file) const { return fsync(file); }
int FileOperations::Close(int file) const { return close(file); }
int FileOperations::Rename(const char* from, const char* to) const { return std::rename(from, to); }

std::optional<Bytes> ReadWholeFile(const fs::path& path, std::int64_t largest) {
  const FileOperations system;
  // Without waiting: a named pipe or a device put in a file's place would otherwise hold the open, and the game, for
  // as long as nobody writes to it.
  const int file = system.Open(path.c_str(), O_RDONLY | O_NONBLOCK);
  if (file < 0 && errno == ENOENT) return std::nullopt;
  const OpenFile open(system, path, OpenFile::Opened{file});
  struct stat status{};
  if (fstat(file, &status) != 0) Fail("measure", path);
  if (!S_ISREG(status.st_mode)) throw NotAPlainFile(path);
  if (status.st_size > largest) throw OversizedFile(path, status.st_size);
  return open.ReadAll();
}

void WriteWholeFile(const fs::path& path, ByteSpan contents, const FileOperations& system) {
  const fs::path folder = fs::absolute(path).parent_path();
  fs::create_directories(folder);
  // A name of its own, made here and now: whatever lay in wait under another name, a link above all, is never opened.
  fs::path temporary;
  int created = -1;
  for (int tries = 0; created < 0; ++tries) {
    temporary = fmt::format("{}.{}.tmp", path.string(), RandomSuffix());
    created = system.Open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW);
    if (created < 0 && (errno != EEXIST || tries == kMostNameTries)) Fail("create", temporary);
  }
  try {
    OpenFile file(system, temporary, OpenFile::Opened{created});
    file.WriteAll(contents);
    file.SyncAndClose();
    if (system.Rename(temporary.c_str(), path.c_str()) != 0) Fail("replace", path);
  } catch (const std::system_error&) {
    unlink(temporary.c_str());
    throw;
  }
  // The new name lasts only once the folder is on the disk as well.
  OpenFile(system, folder, O_RDONLY | O_DIRECTORY).SyncAndClose();
  RemoveLeftovers(folder, path);
}

bool IsPlainFileName(std::string_view name) {
  constexpr std::string_view kAllowed = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789._-";
  return !name.empty() && name.front() != '.' && name.find_first_not_of(kAllowed) == std::string_view::npos;
}

}  // namespace tavrin
