#pragma once

#include <array>

#include "platform/files/named_blocks.h"
#include "platform/files/whole_file.h"

namespace tavrin {

/// Entries by key in one file, encrypted and authenticated under a password. One thread at a time may use it.
///
/// The file is the four bytes "TVS2", a salt, a nonce, and the entries sealed with XChaCha20-Poly1305 under a key that
/// Argon2id derives from the password and the salt, with the store's name as associated data. Files of the first
/// version, "TVS1", were sealed without it, and are still read.
class FileStore final {
 public:
  /// Far more than a store is meant to hold. A larger file is refused unread, and never written.
  static constexpr std::int64_t kLargestFile = 1 << 20;

  /// Touches no file yet. Throws unless `name` is a plain file name.
  FileStore(const Folder& folder, const std::string& name);
  FileStore(const std::filesystem::path& folder, const std::string& name) : FileStore(Folder(folder), name) {}

  std::filesystem::path Path() const { return file.Path(); }
  const FileAt& File() const { return file; }

  /// Replaces the entries by the file's. False if there is no file; throws if it is damaged, has another password,
  /// belongs to a store of another name, or is larger than `kLargestFile`.
  bool Load(const std::string& password);
  /// Throws on failure, and the file is then whole: as it was, or as it was to become.
  void Save(const std::string& password, const FileOperations& system = {});

  /// Empty if there is no such entry.
  Bytes Get(std::string_view entry) const;
  void Set(const std::string& entry, Bytes value) { entries[entry] = std::move(value); }

  /// Gives the file a name that no save will take, and returns it; only the newest few such copies are kept. Throws on
  /// failure.
  std::filesystem::path SetAside();
  void Delete();

 private:
  using Salt = std::array<std::uint8_t, 16>;
  struct Key {
    std::string password;
    Salt salt;
    std::array<std::uint8_t, 32> secret;
  };

  static Key Derive(const std::string& password, const Salt& salt);

  FileAt file;
  std::string name;
  NamedBlocks entries;
  /// Kept from one save to the next, since deriving it is the slow part.
  std::optional<Key> key;
};

}  // namespace tavrin
