#pragma once

#include <filesystem>
#include <limits>
#include <optional>

#include "platform/files/bytes.h"

namespace tavrin {

/// Thrown for a file that is measured before it is read, and found larger than anything it should hold.
class OversizedFile final : public std::runtime_error {
 public:
  OversizedFile(const std::filesystem::path& path, std::int64_t size);
  std::int64_t size;
};

/// Thrown, without a wait, for a named pipe, a device or a folder where a file is read.
class NotAPlainFile final : public std::runtime_error {
 public:
  explicit NotAPlainFile(const std::filesystem::path& path);
};

/// Nothing if there is no such file; throws if there is one that cannot be read, `NotAPlainFile` for what is not a
/// file, and `OversizedFile`, unread, for one of more than `largest` bytes.
std::optional<Bytes> ReadWholeFile(const std::filesystem::path& path,
                                   std::int64_t largest = std::numeric_limits<std::int64_t>::max());

/// The system calls by which a file is replaced, with their usual results. Tests override them to make each fail.
class FileOperations {
 public:
  virtual ~FileOperations() = default;

  virtual int Open(const char* path, int flags) const;
  virtual long Write(int file, ByteSpan bytes) const;
  virtual int Sync(int file) const;
  virtual int Close(int file) const;
  virtual int Rename(const char* from, const char* to) const;
};

/// Makes or replaces a file, and its folder, so that after a failure or a power cut it holds either all of its old
/// contents or all of the new. The new contents go to a temporary file of a new name beside it, made by this call
/// alone and never through a link, which then takes the file's name. Throws on failure.
void WriteWholeFile(const std::filesystem::path& path, ByteSpan contents, const FileOperations& system = {});

/// Whether `name` can only ever mean a file directly inside a folder.
bool IsPlainFileName(std::string_view name);

}  // namespace tavrin
