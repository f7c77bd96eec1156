/*
 * Trims a text, parses it as a whole decimal integer and dispatches the result.
 */
#include "core/events/string_to_int_set.h"

#include <charconv>

namespace tavrin {

void StringToIntSet::Convert(std::string_view text) {
  constexpr std::string_view kBlanks = " \t\n\v\f\r";
  const auto first = text.find_first_not_of(kBlanks);
  if (first == std::string_view::npos) return;
  text = text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
  // `from_chars` takes a minus but no plus, so "+7" loses its sign here, while "+-7" keeps it and
  // is refused.
  if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);

  int value = 0;
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  if (error == std::errc() && stop == end) OnSuccessfulConversion.Dispatch(value);
}

}  // namespace tavrin
