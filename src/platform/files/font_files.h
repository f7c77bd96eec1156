#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

namespace tavrin {

/// The installed font file of that name, as "Dosis-Bold.otf". It only lists folders, and so takes about a millisecond.
std::optional<std::filesystem::path> FindFontFile(std::string_view fileName);

}  // namespace tavrin
