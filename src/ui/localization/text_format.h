#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace tavrin {

using TextArg = std::variant<std::int64_t, double, std::string>;
using TextArgs = std::vector<TextArg>;

/// Fills the placeholders `{index[,width][:format]}`; `{{` and `}}` are braces. A negative width pads on the right.
/// A format counts only for a number: D, F or N with a count of digits, or a picture such as "00.0#".
/// Throws `std::invalid_argument` for a placeholder that is malformed or has no argument.
std::string FormatText(std::string_view text, const TextArgs& args);

}  // namespace tavrin
