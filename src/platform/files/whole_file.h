#pragma once

#include <filesystem>
#include <limits>
#include <optional>
#include <stdexcept>

#include "platform/files/bytes.h"

namespace tavrin {

/// Thrown, before anything is read, by a reader that is given a file larger than it takes.
struct FileTooLarge final : std::runtime_error {
  using std::runtime_error::runtime_error;
};

/// Nothing if there is no such file; throws if there is one that cannot be read, and `FileTooLarge` if it holds more
/// than `largest` bytes.
std::optional<Bytes> ReadWholeFile(const std::filesystem::path& path,
                                   std::size_t largest = std::numeric_limits<std::size_t>::max());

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
/// contents or all of the new. Throws on failure.
void WriteWholeFile(const std::filesystem::path& path, ByteSpan contents, const FileOperations& system = {});

/// Whether `name` can only ever mean a file directly inside a folder.
bool IsPlainFileName(std::string_view name);

}  // namespace tavrin
