#pragma once

#include <sys/stat.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/files/bytes.h"
#include "platform/files/unique_descriptor.h"

namespace tavrin {

class FileAt;
class FileOperations;

/// Thrown, without a wait, for what a file or folder of the game cannot be: a link, a named pipe, a socket, a device,
/// a folder where a file should be or a file where a folder should be. It names the path and what lies there.
class NotAPlainFile final : public std::runtime_error {
 public:
  NotAPlainFile(const std::filesystem::path& path, std::string_view found);
};

/// Thrown for a file that is measured before it is read, and found larger than anything it should hold.
class OversizedFile final : public std::runtime_error {
 public:
  OversizedFile(const std::filesystem::path& path, std::int64_t size);
  std::int64_t size;
};

/// A folder that files are opened in: a root folder, held by its descriptor from the first use on, and a relative path
/// beneath it. Whatever is opened through it is found from the root's descriptor one part of its path at a time, never
/// through a link, and is a plain file or a folder or else refused without a wait; a file is measured before it is
/// read. The root itself is reached as its path says, links and all: whoever names it chooses it.
///
/// Copies share the root. Any thread may use a folder.
class Folder {
 public:
  /// Opens nothing yet.
  Folder(std::filesystem::path root);  // NOLINT(google-explicit-constructor): a path names a folder.

  /// The folder `relative` beneath this one, parts split by '/'. Opens nothing yet.
  Folder In(std::string_view relative) const;
  /// The file `name` in this folder, a plain name or a relative path.
  FileAt File(std::string_view name) const;
  /// The root's path with the relative one, for what is told.
  std::filesystem::path Path() const;

  /// Makes the folder, and those above it beneath the root, where they are missing. What stands in the way of one of
  /// them, a file or a link, is set aside first. Throws if that fails.
  void Make() const;
  /// The names in the folder, in no order; none if there is no such folder.
  std::vector<std::string> Names() const;

  /// Called before anything is written anywhere beneath the root, on the writer's thread; what it throws stops the
  /// write. Null for none.
  void GuardWrites(std::function<void()> guard) const;
  /// Told, on the thread that met it, of each thing that stood in the way of a file or folder of the game's and that
  /// was set aside so that the game goes on. Null for none.
  void TellWith(std::function<void(const std::string&)> tell) const;
  /// Whether the root's descriptor still leads to the folder that its path names: false once the folder was removed
  /// or another took its name.
  bool StillThere() const;
  /// Makes the root's folder again if need be, and holds it by a new descriptor from then on.
  void Reopen() const;
  /// A descriptor of the folder itself, made if `make`; `NotAPlainFile` if a part of the way is not a folder. Empty
  /// if there is no such folder and it is not made.
  UniqueDescriptor Open(bool make) const;

 private:
  friend class FileAt;
  struct Root;

  Folder(std::shared_ptr<Root> root, std::vector<std::string> parts) : root(std::move(root)), parts(std::move(parts)) {}

  void Guard() const;

  std::shared_ptr<Root> root;
  std::vector<std::string> parts;
};

/// What a name in a folder leads to, as the folder itself says, without following a link.
struct FileStatus {
  enum class Kind { Missing, File, Folder, Other };
  Kind kind = Kind::Missing;
  struct stat status{};
};

/// One file in a folder, opened through it by the folder's rule.
class FileAt {
 public:
  /// The file that `path` names, its folder reached as the path says.
  FileAt(const std::filesystem::path& path);  // NOLINT(google-explicit-constructor): a path names a file.
  FileAt(Folder folder, std::string name) : folder(std::move(folder)), name(std::move(name)) {}

  const std::string& Name() const { return name; }
  const Folder& Place() const { return folder; }
  std::filesystem::path Path() const { return folder.Path() / name; }

  /// Nothing if there is no such file; throws if there is one that cannot be read, `NotAPlainFile` for what is not a
  /// file, and `OversizedFile`, unread, for one of more than `largest` bytes.
  std::optional<Bytes> Read(std::int64_t largest) const;
  /// The open file, checked to be a plain one, without a wait; empty if there is no such file. Throws as `Read`.
  UniqueDescriptor OpenToRead() const;

  /// Makes or replaces the file, and its folder, so that after a failure or a power cut it holds either all of its old
  /// contents or all of the new. The new contents go to a temporary file of a new name beside it, made by this call
  /// alone, which then takes the file's name. Throws on failure.
  void Write(ByteSpan contents, const FileOperations& system) const;
  void Write(ByteSpan contents) const;
  /// Adds `bytes` at the end, making the file and its folder if need be. A file that would grow past `largest` takes
  /// the place of its one predecessor, which has ".1" added to the name, and a new one is begun. What is not a plain
  /// file in its place is set aside first. Throws on failure.
  void Append(ByteSpan bytes, std::int64_t largest) const;
  /// Opens the file for writing without a wait, making it if need be, or for reading alone where it cannot be written.
  UniqueDescriptor OpenToLock() const;

  FileStatus Status() const;
  /// Whether the name still leads to the file open as `file`.
  bool Is(int file) const;

  /// Gives what lies at the name, whatever it is, the name "NAME.unreadable-N" that no file has taken, N one more than
  /// the last, and returns it; of the copies so set aside only the newest `kKeptAside` stay. Throws on failure.
  std::string SetAside() const;
  /// Whether there was a file to remove. Throws if it cannot be removed.
  bool Remove() const;

  static constexpr int kKeptAside = 3;

 private:
  /// Opens the file in the folder `in` by `open`. Where what lies at its name is not a plain file, sets that aside,
  /// says so, and opens again. Empty if `noneIfMissing` and there is no such file; throws where it cannot be opened.
  UniqueDescriptor OpenSettingAside(int in, const std::function<UniqueDescriptor()>& open,
                                    bool noneIfMissing = false) const;

  Folder folder;
  std::string name;
};

}  // namespace tavrin
