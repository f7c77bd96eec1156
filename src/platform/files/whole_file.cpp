/*
 * Passes whole-file reads and writes on to `FileAt`, supplies the plain system calls that a write
 * is given by default, and tells whether a name is plain.
 */
#include "platform/files/whole_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>

namespace tavrin {

int FileOperations::OpenAt(int folder, const char* name, int flags) const {
  // The mode matters when `flags` creates the file, and the umask still narrows it.
  return openat(folder, name, flags | O_CLOEXEC, 0666);
}
long FileOperations::Write(int file, ByteSpan bytes) const { return write(file, bytes.data(), bytes.size()); }
int FileOperations::Sync(int file) const { return fsync(file); }
int FileOperations::Close(int file) const { return close(file); }
int FileOperations::RenameAt(int folder, const char* from, const char* to) const {
  return renameat(folder, from, folder, to);
}

std::optional<Bytes> ReadWholeFile(const FileAt& file, std::int64_t largest) { return file.Read(largest); }

void WriteWholeFile(const FileAt& file, ByteSpan contents, const FileOperations& system) {
  file.Write(contents, system);
}

bool IsPlainFileName(std::string_view name) {
  constexpr std::string_view kAllowed = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789._-";
  // Without a slash or a leading dot no name can leave its folder: "a.b" passes, "../a", ".." and
  // "" do not.
  return !name.empty() && name.front() != '.' && name.find_first_not_of(kAllowed) == std::string_view::npos;
}

}  // namespace tavrin
