#pragma once

#include <filesystem>
#include <limits>
#include <optional>

#include "platform/files/bytes.h"
#include "platform/files/folder.h"

namespace tavrin {

/// Nothing if there is no such file; throws if there is one that cannot be read, `NotAPlainFile` for what is not a
/// file, and `OversizedFile`, unread, for one of more than `largest` bytes. As `FileAt::Read`.
std::optional<Bytes> ReadWholeFile(const FileAt& file, std::int64_t largest = std::numeric_limits<std::int64_t>::max());
inline std::optional<Bytes> ReadWholeFile(const std::filesystem::path& path,
                                          std::int64_t largest = std::numeric_limits<std::int64_t>::max()) {
  return ReadWholeFile(FileAt(path), largest);
}

/// The system calls by which a file is replaced, with their usual results. Tests override them to make each fail.
class FileOperations {
 public:
  virtual ~FileOperations() = default;

  virtual int OpenAt(int folder, const char* name, int flags) const;
  virtual long Write(int file, ByteSpan bytes) const;
  virtual int Sync(int file) const;
  virtual int Close(int file) const;
  virtual int RenameAt(int folder, const char* from, const char* to) const;
};

/// As `FileAt::Write`.
void WriteWholeFile(const FileAt& file, ByteSpan contents, const FileOperations& system = {});
inline void WriteWholeFile(const std::filesystem::path& path, ByteSpan contents, const FileOperations& system = {}) {
  WriteWholeFile(FileAt(path), contents, system);
}

/// Whether `name` can only ever mean a file directly inside a folder.
bool IsPlainFileName(std::string_view name);

}  // namespace tavrin
