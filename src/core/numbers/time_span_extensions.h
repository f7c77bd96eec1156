#pragma once

#include <chrono>
#include <string>

namespace tavrin {

inline namespace TimeSpanExtensions {

/// A countdown in its two largest units: "01d 05h", "02h 03m", "01m 01s", "00s". A span that is over reads "00s".
std::string ToStandardFormat(std::chrono::duration<double> time);

}  // namespace TimeSpanExtensions

}  // namespace tavrin
