#pragma once

#include <span>
#include <string>
#include <vector>

namespace tavrin {

/// The benchmarks start this program again with this option, a kind of window and its arguments, to measure a window
/// of its own.
inline constexpr const char* kWindowChildOption = "--window-child";

/// Opens that window, measures it, and prints the figures as one line of JSON. Gives the process's exit code.
int RunWindowChild(std::span<char* const> arguments);

/// The screens that the played windows are measured on, in the order of their figures "s0_", "s1_" and so on.
std::vector<std::string> WindowScreenNames();

}  // namespace tavrin
