/*
 * Works out where the program's files lie from its own location and the environment, and makes
 * temporary folders that last as long as the object holding them.
 */
#include "platform/files/folders.h"

#include <cerrno>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <system_error>

namespace tavrin {

namespace fs = std::filesystem;

fs::path AssetFolder() {
  const fs::path programFolder = fs::read_symlink("/proc/self/exe").parent_path();
  if (fs::is_directory(programFolder / "assets")) return programFolder / "assets";
  // A program in /usr/bin gets /usr/share/tavrin, returned without a check that it exists.
  return programFolder.parent_path() / "share" / "tavrin";
}

fs::path DefaultDataFolder() {
  // A relative path here is passed over as if unset; DefaultDataFolderSource repeats this test,
  // and the two must agree.
  if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data == '/') return fs::path(data) / "tavrin";
  if (const char* home = std::getenv("HOME"); home && *home) return fs::path(home) / ".local" / "share" / "tavrin";
  throw std::runtime_error("there is no home folder to keep saves in; name one with --data");
}

std::string_view DefaultDataFolderSource() {
  const char* data = std::getenv("XDG_DATA_HOME");
  return data && *data == '/' ? "XDG_DATA_HOME" : "HOME";
}

TemporaryFolder::TemporaryFolder() {
  // mkdtemp replaces the six X's that end the template with characters of its own.
  std::string name = (fs::temp_directory_path() / ("tavrin-" + std::string(6, 'X'))).string();
  if (!mkdtemp(name.data())) throw std::system_error(errno, std::generic_category(), "cannot make " + name);
  path = name;
}

TemporaryFolder::~TemporaryFolder() {
  std::error_code ignored;
  // The error code overload keeps a failed removal from throwing out of the destructor.
  fs::remove_all(path, ignored);
}

}  // namespace tavrin
