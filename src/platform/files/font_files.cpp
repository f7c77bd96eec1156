#include "platform/files/font_files.h"

namespace tavrin {

std::optional<std::filesystem::path> FindFontFile(std::string_view fileName) {
  namespace fs = std::filesystem;
  for (const char* folder : {"/usr/share/fonts", "/usr/local/share/fonts"}) {
    std::error_code error;
    fs::recursive_directory_iterator entry(folder, fs::directory_options::skip_permission_denied, error);
    for (; !error && entry != fs::recursive_directory_iterator(); entry.increment(error)) {
      if (entry->path().filename().native() == fileName) return entry->path();
    }
  }
  return std::nullopt;
}

}  // namespace tavrin
