#pragma once

#include <string_view>

namespace tavrin {

/// The benchmarks start this program again with this option and "bare" or "game", to measure a window of its own.
inline constexpr const char* kWindowChildOption = "--window-child";

/// Opens that window, measures it, and prints the figures as one line of JSON. Gives the process's exit code.
int RunWindowChild(std::string_view kind);

}  // namespace tavrin
