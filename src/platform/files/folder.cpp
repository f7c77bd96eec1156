#include "platform/files/folder.h"

#include <dirent.h>
#include <fcntl.h>
#include <fmt/format.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <mutex>
#include <random>
#include <system_error>

#include "platform/files/whole_file.h"

namespace tavrin {

namespace fs = std::filesystem;

namespace {

// Every open takes these: no link is followed, no open waits for a writer or a reader, no descriptor leaks into a
// program that the game starts, and no terminal becomes the game's.
constexpr int kOpenFlags = O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY;
constexpr int kFolderFlags = O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC;

constexpr int kMostNameTries = 100;
constexpr std::string_view kNameCharacters = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
constexpr std::size_t kSuffixLength = 8;
constexpr std::string_view kAside = ".unreadable";

[[noreturn]] void Fail(int error, std::string_view action, const fs::path& path) {
  throw std::system_error(error, std::generic_category(), fmt::format("cannot {} {}", action, path.string()));
}

std::string_view KindOf(mode_t mode) {
  if (S_ISLNK(mode)) return "a link";
  if (S_ISFIFO(mode)) return "a named pipe";
  if (S_ISSOCK(mode)) return "a socket";
  if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device";
  if (S_ISDIR(mode)) return "a folder";
  return "a plain file";
}

std::optional<struct stat> StatusIn(int folder, const std::string& name) {
  struct stat status{};
  if (fstatat(folder, name.c_str(), &status, AT_SYMLINK_NOFOLLOW) != 0) return std::nullopt;
  return status;
}

/// Why `name` in `folder` did not open with `error`: what lies there if that is the cause, else the error itself.
[[noreturn]] void FailToOpen(int error, int folder, const std::string& name, const fs::path& path, bool wantsFolder) {
  const std::optional<struct stat> status = StatusIn(folder, name);
  if (status && S_ISDIR(status->st_mode) != wantsFolder) throw NotAPlainFile(path, KindOf(status->st_mode));
  if (status && !S_ISDIR(status->st_mode) && !S_ISREG(status->st_mode)) {
    throw NotAPlainFile(path, KindOf(status->st_mode));
  }
  Fail(error, "open", path);
}

std::vector<std::string> Split(std::string_view relative) {
  std::vector<std::string> parts;
  for (std::size_t start = 0; start <= relative.size();) {
    const std::size_t end = std::min(relative.find('/', start), relative.size());
    const std::string_view part = relative.substr(start, end - start);
    if (part == "." || part == "..") throw std::invalid_argument(fmt::format("\"{}\" leaves its folder", relative));
    if (!part.empty()) parts.emplace_back(part);
    start = end + 1;
  }
  return parts;
}

std::vector<std::string> NamesIn(int folder) {
  std::vector<std::string> names;
  DIR* listing = fdopendir(dup(folder));
  if (!listing) return names;
  // A descriptor shares its position with its duplicate, which an earlier listing may have moved.
  rewinddir(listing);
  while (const dirent* entry = readdir(listing)) {
    const std::string_view name = entry->d_name;
    if (name != "." && name != "..") names.emplace_back(name);
  }
  closedir(listing);
  return names;
}

/// The N of "NAME.unreadable-N", 0 for "NAME.unreadable", which earlier versions gave, and nothing for other names.
std::optional<int> AsideNumber(std::string_view name, std::string_view of) {
  if (!name.starts_with(of) || !name.substr(of.size()).starts_with(kAside)) return std::nullopt;
  const std::string_view rest = name.substr(of.size() + kAside.size());
  if (rest.empty()) return 0;
  int number = 0;
  const auto [end, error] = std::from_chars(rest.data() + 1, rest.data() + rest.size(), number);
  if (rest[0] != '-' || error != std::errc() || end != rest.data() + rest.size() || number <= 0) return std::nullopt;
  return number;
}

/// Removes what lies at `name` in `folder`, a folder with all that is in it included, never through a link.
void RemoveAll(int folder, const std::string& name) {
  if (unlinkat(folder, name.c_str(), 0) == 0 || errno != EISDIR) return;
  if (const UniqueDescriptor inside(openat(folder, name.c_str(), kFolderFlags)); inside) {
    for (const std::string& entry : NamesIn(inside.Get())) RemoveAll(inside.Get(), entry);
  }
  unlinkat(folder, name.c_str(), AT_REMOVEDIR);
}

/// Renames `name` in `folder` aside and keeps the newest copies; returns the new name.
std::string SetAsideIn(int folder, const std::string& name, const fs::path& path) {
  std::vector<std::pair<int, std::string>> copies;
  for (std::string& entry : NamesIn(folder)) {
    if (const auto number = AsideNumber(entry, name)) copies.emplace_back(*number, std::move(entry));
  }
  std::ranges::sort(copies);
  const int next = copies.empty() ? 1 : copies.back().first + 1;
  std::string aside = fmt::format("{}{}-{}", name, kAside, next);
  if (renameat(folder, name.c_str(), folder, aside.c_str()) != 0) Fail(errno, "set aside", path);
  // The copies are for whoever wants to see what went wrong; the newest few show that as well as all of them.
  const auto dropped = std::ssize(copies) - (FileAt::kKeptAside - 1);
  for (std::ptrdiff_t index = 0; index < dropped; ++index) RemoveAll(folder, copies[index].second);
  return aside;
}

std::string RandomSuffix() {
  thread_local std::mt19937_64 random(std::random_device{}());
  std::uniform_int_distribution<std::size_t> pick(0, kNameCharacters.size() - 1);
  std::string suffix(kSuffixLength, ' ');
  for (char& c : suffix) c = kNameCharacters[pick(random)];
  return suffix;
}

/// The temporary files of earlier writes to `name` that a kill or a power cut left behind. Only this game writes to
/// its data folder, one file by one thread, so none of them is still being written.
void RemoveLeftovers(int folder, const std::string& name) {
  const std::string prefix = name + ".";
  for (const std::string& entry : NamesIn(folder)) {
    if (entry.size() == prefix.size() + kSuffixLength + 4 && entry.starts_with(prefix) && entry.ends_with(".tmp")) {
      unlinkat(folder, entry.c_str(), 0);
    }
  }
}

/// Reads to the end, and throws once more than `largest` bytes came, as from a file that grows while it is read.
Bytes ReadAll(int file, std::int64_t size, std::int64_t largest, const fs::path& path) {
  constexpr std::int64_t kChunk = 64 * 1024;
  Bytes contents;
  contents.reserve(static_cast<std::size_t>(size));
  while (true) {
    const std::size_t had = contents.size();
    if (std::cmp_greater(had, largest)) throw OversizedFile(path, static_cast<std::int64_t>(had));
    contents.resize(had + kChunk);
    const long count = read(file, contents.data() + had, kChunk);
    if (count < 0 && errno != EINTR) Fail(errno, "read", path);
    contents.resize(had + static_cast<std::size_t>(std::max(count, 0L)));
    if (count == 0) return contents;
  }
}

}  // namespace

NotAPlainFile::NotAPlainFile(const fs::path& path, std::string_view found)
    : std::runtime_error(fmt::format("{} is {}, which the game does not open", path.string(), found)) {}

OversizedFile::OversizedFile(const fs::path& path, std::int64_t size)
    : std::runtime_error(fmt::format("{} is far larger than it can be ({} bytes)", path.string(), size)), size(size) {}

struct Folder::Root {
  fs::path path;
  std::mutex mutex;
  std::shared_ptr<const UniqueDescriptor> descriptor;
  std::function<void()> guard;
  std::function<void(const std::string&)> tell;

  /// Null if there is no folder and `make` is false.
  std::shared_ptr<const UniqueDescriptor> Get(bool make) {
    const std::lock_guard lock(mutex);
    if (descriptor) return descriptor;
    return OpenLocked(make);
  }

  std::shared_ptr<const UniqueDescriptor> OpenLocked(bool make) {
    std::error_code ignored;
    if (make) fs::create_directories(path, ignored);
    UniqueDescriptor opened(open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!opened && errno == ENOENT && !make) return nullptr;
    if (!opened) {
      const int error = errno;
      struct stat status{};
      if (error == ENOTDIR && stat(path.c_str(), &status) == 0) throw NotAPlainFile(path, KindOf(status.st_mode));
      Fail(error, "open the folder", path);
    }
    descriptor = std::make_shared<const UniqueDescriptor>(std::move(opened));
    return descriptor;
  }

  void Tell(const std::string& text) {
    std::function<void(const std::string&)> teller;
    {
      const std::lock_guard lock(mutex);
      teller = tell;
    }
    if (teller) teller(text);
  }
};

Folder::Folder(fs::path path) : root(std::make_shared<Root>()) {
  root->path = path.empty() ? fs::path(".") : std::move(path);
}

Folder Folder::In(std::string_view relative) const {
  std::vector<std::string> deeper = parts;
  for (std::string& part : Split(relative)) deeper.push_back(std::move(part));
  return {root, std::move(deeper)};
}

FileAt Folder::File(std::string_view name) const {
  std::vector<std::string> path = Split(name);
  if (path.empty()) throw std::invalid_argument(fmt::format("\"{}\" names no file", name));
  std::string last = std::move(path.back());
  path.pop_back();
  std::vector<std::string> deeper = parts;
  deeper.insert(deeper.end(), path.begin(), path.end());
  return {Folder(root, std::move(deeper)), std::move(last)};
}

fs::path Folder::Path() const {
  fs::path path = root->path;
  for (const std::string& part : parts) path /= part;
  return path;
}

void Folder::GuardWrites(std::function<void()> guard) const {
  const std::lock_guard lock(root->mutex);
  root->guard = std::move(guard);
}

void Folder::TellWith(std::function<void(const std::string&)> tell) const {
  const std::lock_guard lock(root->mutex);
  root->tell = std::move(tell);
}

void Folder::Guard() const {
  std::function<void()> guard;
  {
    const std::lock_guard lock(root->mutex);
    guard = root->guard;
  }
  if (guard) guard();
}

bool Folder::StillThere() const {
  const std::shared_ptr<const UniqueDescriptor> held = root->Get(false);
  struct stat heldStatus{};
  struct stat named{};
  return held && fstat(held->Get(), &heldStatus) == 0 && heldStatus.st_nlink > 0 &&
         stat(root->path.c_str(), &named) == 0 && named.st_dev == heldStatus.st_dev &&
         named.st_ino == heldStatus.st_ino;
}

void Folder::Reopen() const {
  const std::lock_guard lock(root->mutex);
  root->descriptor = nullptr;
  root->OpenLocked(true);
}

UniqueDescriptor Folder::Open(bool make) const {
  // A root that was removed or replaced is made again for what is written, as it would be at the start.
  if (make && !StillThere()) Reopen();
  const std::shared_ptr<const UniqueDescriptor> top = root->Get(make);
  if (!top) return {};
  UniqueDescriptor current(fcntl(top->Get(), F_DUPFD_CLOEXEC, 0));
  if (!current) Fail(errno, "open the folder", root->path);
  fs::path path = root->path;
  for (const std::string& part : parts) {
    path /= part;
    UniqueDescriptor next(openat(current.Get(), part.c_str(), kFolderFlags));
    if (!next && errno == ENOENT && make) {
      if (mkdirat(current.Get(), part.c_str(), 0777) != 0 && errno != EEXIST) Fail(errno, "make", path);
      next.Reset(openat(current.Get(), part.c_str(), kFolderFlags));
    } else if (!next && (errno == ENOTDIR || errno == ELOOP) && make) {
      // Nothing the game did put it there, and nothing of the game's is written through it.
      const std::optional<struct stat> status = StatusIn(current.Get(), part);
      const std::string aside = SetAsideIn(current.Get(), part, path);
      root->Tell(fmt::format("{} was {} where a folder should be, and is set aside as {}", path.string(),
                             status ? KindOf(status->st_mode) : "not a folder", aside));
      if (mkdirat(current.Get(), part.c_str(), 0777) != 0 && errno != EEXIST) Fail(errno, "make", path);
      next.Reset(openat(current.Get(), part.c_str(), kFolderFlags));
    }
    if (!next && errno == ENOENT) return {};
    if (!next) FailToOpen(errno, current.Get(), part, path, true);
    current = std::move(next);
  }
  return current;
}

void Folder::Make() const {
  Guard();
  Open(true);
}

std::vector<std::string> Folder::Names() const {
  const UniqueDescriptor folder = Open(false);
  return folder ? NamesIn(folder.Get()) : std::vector<std::string>();
}

FileAt::FileAt(const fs::path& path) : folder(path.parent_path()), name(path.filename().string()) {
  if (name.empty() || name == "." || name == "..") {
    throw std::invalid_argument(fmt::format("\"{}\" names no file", path.string()));
  }
}

UniqueDescriptor FileAt::OpenToRead() const {
  const UniqueDescriptor in = folder.Open(false);
  if (!in) return {};
  UniqueDescriptor file(openat(in.Get(), name.c_str(), O_RDONLY | kOpenFlags));
  if (!file && errno == ENOENT) return {};
  if (!file) FailToOpen(errno, in.Get(), name, Path(), false);
  struct stat status{};
  if (fstat(file.Get(), &status) != 0) Fail(errno, "measure", Path());
  if (!S_ISREG(status.st_mode)) throw NotAPlainFile(Path(), KindOf(status.st_mode));
  return file;
}

std::optional<Bytes> FileAt::Read(std::int64_t largest) const {
  const UniqueDescriptor file = OpenToRead();
  if (!file) return std::nullopt;
  struct stat status{};
  if (fstat(file.Get(), &status) != 0) Fail(errno, "measure", Path());
  if (status.st_size > largest) throw OversizedFile(Path(), status.st_size);
  return ReadAll(file.Get(), status.st_size, largest, Path());
}

void FileAt::Write(ByteSpan contents) const { Write(contents, FileOperations()); }

void FileAt::Write(ByteSpan contents, const FileOperations& system) const {
  folder.Guard();
  const UniqueDescriptor in = folder.Open(true);
  // A name of its own, made here and now: whatever lay in wait under another name, a link above all, is never opened.
  std::string temporary;
  int created = -1;
  for (int tries = 0; created < 0; ++tries) {
    temporary = fmt::format("{}.{}.tmp", name, RandomSuffix());
    created = system.OpenAt(in.Get(), temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | kOpenFlags);
    if (created < 0 && (errno != EEXIST || tries == kMostNameTries)) Fail(errno, "create", folder.Path() / temporary);
  }
  try {
    const fs::path temporaryPath = folder.Path() / temporary;
    int file = created;
    for (ByteSpan rest = contents; !rest.empty();) {
      const long count = system.Write(file, rest);
      if (count < 0 && errno == EINTR) continue;
      if (count <= 0) {
        const int error = errno;
        system.Close(file);
        Fail(error, "write", temporaryPath);
      }
      rest = rest.subspan(static_cast<std::size_t>(count));
    }
    if (system.Sync(file) != 0 && errno != EINVAL) {
      const int error = errno;
      system.Close(file);
      Fail(error, "sync", temporaryPath);
    }
    if (system.Close(file) != 0) Fail(errno, "close", temporaryPath);
    // What is not a plain file at the name is kept, not replaced: it may be what somebody wants to see.
    if (const auto status = StatusIn(in.Get(), name); status && !S_ISREG(status->st_mode)) {
      const std::string aside = SetAsideIn(in.Get(), name, Path());
      folder.root->Tell(
          fmt::format("{} was {}, and is set aside as {}", Path().string(), KindOf(status->st_mode), aside));
    }
    if (system.RenameAt(in.Get(), temporary.c_str(), name.c_str()) != 0) Fail(errno, "replace", Path());
  } catch (const std::exception&) {
    unlinkat(in.Get(), temporary.c_str(), 0);
    throw;
  }
  // The new name lasts only once the folder is on the disk as well. Some file systems have nothing to sync for a
  // folder, and say so with EINVAL.
  if (system.Sync(in.Get()) != 0 && errno != EINVAL) Fail(errno, "sync", folder.Path());
  RemoveLeftovers(in.Get(), name);
}

void FileAt::Append(ByteSpan bytes, std::int64_t largest) const {
  folder.Guard();
  const UniqueDescriptor in = folder.Open(true);
  const auto openEnd = [&] {
    return UniqueDescriptor(openat(in.Get(), name.c_str(), O_WRONLY | O_APPEND | O_CREAT | kOpenFlags, 0666));
  };
  UniqueDescriptor file = OpenSettingAside(in.Get(), openEnd);
  struct stat status{};
  if (fstat(file.Get(), &status) != 0) Fail(errno, "open", Path());
  if (status.st_size + std::ssize(bytes) > largest) {
    const std::string older = name + ".1";
    if (renameat(in.Get(), name.c_str(), in.Get(), older.c_str()) != 0) Fail(errno, "replace", folder.Path() / older);
    file = openEnd();
    if (!file) Fail(errno, "open", Path());
  }
  while (!bytes.empty()) {
    const long count = write(file.Get(), bytes.data(), bytes.size());
    if (count < 0 && errno == EINTR) continue;
    if (count <= 0) Fail(errno, "write", Path());
    bytes = bytes.subspan(static_cast<std::size_t>(count));
  }
}

UniqueDescriptor FileAt::OpenToLock() const {
  const UniqueDescriptor in = folder.Open(true);
  const auto openLock = [&] {
    UniqueDescriptor file(openat(in.Get(), name.c_str(), O_RDWR | O_CREAT | kOpenFlags, 0666));
    // On a read-only disk a lock held for reading keeps a second game out all the same.
    if (!file && (errno == EROFS || errno == EACCES)) file.Reset(openat(in.Get(), name.c_str(), O_RDONLY | kOpenFlags));
    return file;
  };
  return OpenSettingAside(in.Get(), openLock, /*noneIfMissing=*/true);
}

UniqueDescriptor FileAt::OpenSettingAside(int in, const std::function<UniqueDescriptor()>& open,
                                          bool noneIfMissing) const {
  UniqueDescriptor file = open();
  if (!file && errno == ENOENT && noneIfMissing) return {};
  struct stat status{};
  if (file && fstat(file.Get(), &status) == 0 && S_ISREG(status.st_mode)) return file;
  const int error = errno;
  const std::optional<struct stat> found = StatusIn(in, name);
  if (!found || S_ISREG(found->st_mode)) Fail(error, "open", Path());
  file.Reset();
  const std::string aside = SetAsideIn(in, name, Path());
  folder.root->Tell(fmt::format("{} was {}, and is set aside as {}", Path().string(), KindOf(found->st_mode), aside));
  file = open();
  if (!file) Fail(errno, "open", Path());
  return file;
}

FileStatus FileAt::Status() const {
  FileStatus found;
  const UniqueDescriptor in = folder.Open(false);
  const std::optional<struct stat> status = in ? StatusIn(in.Get(), name) : std::nullopt;
  if (!status) return found;
  found.status = *status;
  found.kind = S_ISREG(status->st_mode)   ? FileStatus::Kind::File
               : S_ISDIR(status->st_mode) ? FileStatus::Kind::Folder
                                          : FileStatus::Kind::Other;
  return found;
}

bool FileAt::Is(int file) const {
  struct stat held{};
  if (fstat(file, &held) != 0) return false;
  try {
    const FileStatus named = Status();
    return named.kind == FileStatus::Kind::File && named.status.st_dev == held.st_dev &&
           named.status.st_ino == held.st_ino;
  } catch (const std::exception&) {
    return false;
  }
}

std::string FileAt::SetAside() const {
  folder.Guard();
  const UniqueDescriptor in = folder.Open(false);
  if (!in) Fail(ENOENT, "set aside", Path());
  return SetAsideIn(in.Get(), name, Path());
}

bool FileAt::Remove() const {
  folder.Guard();
  const UniqueDescriptor in = folder.Open(false);
  if (!in) return false;
  if (unlinkat(in.Get(), name.c_str(), 0) == 0) return true;
  if (errno == ENOENT) return false;
  Fail(errno, "remove", Path());
}

}  // namespace tavrin
