#pragma once

#include <filesystem>
#include <string_view>

namespace tavrin {

/// Where the baked art, sounds, texts, tuning and built-in content lie: beside the program in a build folder, under
/// `share/tavrin` once installed.
std::filesystem::path AssetFolder();

/// Where saves, logs and downloads go unless the player says otherwise. Throws if the user has no home folder.
std::filesystem::path DefaultDataFolder();
/// The variable of the environment that `DefaultDataFolder` is taken from.
std::string_view DefaultDataFolderSource();

/// A new, empty folder under the system's temporary one, removed with all that is in it when this goes.
class TemporaryFolder final {
 public:
  TemporaryFolder();
  ~TemporaryFolder();
  TemporaryFolder(const TemporaryFolder&) = delete;
  TemporaryFolder& operator=(const TemporaryFolder&) = delete;

  const std::filesystem::path& Path() const { return path; }

 private:
  std::filesystem::path path;
};

}  // namespace tavrin
