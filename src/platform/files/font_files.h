#pragma once

#include <filesystem>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace tavrin {

/// The installed font files of those names, as "Dosis-Bold.otf", in their order; each the first of its name that the
/// font folders list. It only lists folders, once for all of them, and so takes about a millisecond.
std::vector<std::optional<std::filesystem::path>> FindFontFiles(std::span<const std::string_view> fileNames);

}  // namespace tavrin
