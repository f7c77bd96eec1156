/*
 * Looks for a set of font files in one walk through two system font trees, filling a slot per name
 * and stopping once none is missing.
 */
#include "platform/files/font_files.h"

#include <algorithm>

namespace tavrin {

std::vector<std::optional<std::filesystem::path>> FindFontFiles(std::span<const std::string_view> fileNames) {
  namespace fs = std::filesystem;
  std::vector<std::optional<fs::path>> files(fileNames.size());
  auto missing = static_cast<std::ptrdiff_t>(fileNames.size());
  for (const char* folder : {"/usr/share/fonts", "/usr/local/share/fonts"}) {
    std::error_code error;
    fs::recursive_directory_iterator entry(folder, fs::directory_options::skip_permission_denied, error);
    // A folder that is absent or fails midway sets the error, which ends its walk alone; the next
    // is still searched.
    for (; missing > 0 && !error && entry != fs::recursive_directory_iterator(); entry.increment(error)) {
      const auto name = std::ranges::find(fileNames, entry->path().filename().native());
      if (name == fileNames.end()) continue;
      std::optional<fs::path>& file = files[name - fileNames.begin()];
      if (!file) {
        file = entry->path();
        --missing;
      }
    }
  }
  return files;
}

}  // namespace tavrin
