/*
 * Fills numbered placeholders in a text from a list of arguments. `FormatText` copies plain
 * characters and hands the inside of each pair of braces to `Fill`, which splits it into index,
 * width and format. A number with a format goes through `ParseFormat` and `FormatNumber`, while
 * other values are printed plainly. `Refuse` throws, so the caller gets no half-filled text.
 */
#include "ui/localization/text_format.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <stdexcept>

namespace tavrin {
namespace {

[[noreturn]] void Refuse(std::string_view part) {
  throw std::invalid_argument(fmt::format("\"{}\" does not fit its arguments", part));
}

int ParseNumber(std::string_view digits) {
  int value = 0;
  // An empty string, trailing characters and a value too large for `int` are all refused. A minus
  // sign passes, because a width may be negative.
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
  if (error != std::errc() || end != digits.data() + digits.size()) Refuse(digits);
  return value;
}

/// Cuts `text` at the first `separator`, and returns what followed it.
std::string_view CutAt(std::string_view& text, char separator) {
  const std::size_t at = text.find(separator);
  const std::string_view rest = at == std::string_view::npos ? std::string_view() : text.substr(at + 1);
  text = text.substr(0, at);
  return rest;
}

struct NumberFormat {
  int wholeDigits = 1;
  int leastDecimals = 0;
  int mostDecimals = 0;
  bool grouped = false;
};

NumberFormat ParseFormat(std::string_view format) {
  const auto digitsOr = [format](int usual) { return format.size() > 1 ? ParseNumber(format.substr(1)) : usual; };
  const int letter = std::toupper(static_cast<unsigned char>(format.front()));
  if (letter == 'D') return {.wholeDigits = digitsOr(1)};
  if (letter == 'F' || letter == 'N') return {1, digitsOr(2), digitsOr(2), letter == 'N'};

  if (format.find_first_not_of("0#.,") != std::string_view::npos) Refuse(format);
  // In "#,##0.0#" the whole part has one zero and a comma, and the decimals "0#" ask for at least
  // one place and at most two.
  const std::string_view decimals = CutAt(format, '.');
  const auto zeros = [](std::string_view part) { return static_cast<int>(std::ranges::count(part, '0')); };
  return {zeros(format), zeros(decimals), static_cast<int>(decimals.size()), format.find(',') != format.npos};
}

std::string FormatNumber(double value, const NumberFormat& format) {
  const std::string plain = fmt::format("{:.{}f}", std::abs(value), format.mostDecimals);
  std::string_view whole = plain;
  std::string_view decimals = CutAt(whole, '.');
  while (std::ssize(decimals) > format.leastDecimals && decimals.back() == '0') decimals.remove_suffix(1);

  std::string text = fmt::format("{:0>{}}", whole, std::max(format.wholeDigits, 1));
  // Works from the right, so the positions still to come stay valid: 1234567 becomes 1234,567 and
  // then 1,234,567.
  for (auto at = std::ssize(text) - 3; format.grouped && at > 0; at -= 3) text.insert(text.begin() + at, ',');
  // At two decimals -0.001 rounds to 0.00, which would read "-0.00" without the search for a
  // nonzero digit.
  const bool isNegative = value < 0 && plain.find_first_not_of("0.") != std::string::npos;
  return fmt::format("{}{}{}{}", isNegative ? "-" : "", text, decimals.empty() ? "" : ".", decimals);
}

std::string Fill(std::string_view placeholder, const TextArgs& args) {
  // The colon is cut first because a picture may hold a comma of its own, as in "0,8:#,##0".
  const std::string_view format = CutAt(placeholder, ':');
  const std::string_view widthText = CutAt(placeholder, ',');
  const auto index = static_cast<std::size_t>(ParseNumber(placeholder));
  // A negative index becomes a huge unsigned one, and so is refused here too.
  if (index >= args.size()) Refuse(fmt::format("{{{}}}", placeholder));

  const auto write = [format](const auto& value) {
    if constexpr (std::is_arithmetic_v<std::remove_cvref_t<decltype(value)>>) {
      if (!format.empty()) return FormatNumber(static_cast<double>(value), ParseFormat(format));
    }
    return fmt::format("{}", value);
  };
  const std::string text = std::visit(write, args[index]);
  if (widthText.empty()) return text;
  const int width = ParseNumber(widthText);
  return width < 0 ? fmt::format("{:<{}}", text, -width) : fmt::format("{:>{}}", text, width);
}

}  // namespace

std::string FormatText(std::string_view text, const TextArgs& args) {
  std::string result;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char character = text[i];
    if (character != '{' && character != '}') {
      result += character;
    } else if (i + 1 < text.size() && text[i + 1] == character) {
      result += text[++i];
    } else {
      const std::size_t end = text.find('}', i);
      // A lone closing brace finds itself, which gives `end == i`. Doubled braces never get here:
      // "{{{0}}}" with the argument 5 gives "{5}".
      if (end == i || end == std::string_view::npos) Refuse(text);
      result += Fill(text.substr(i + 1, end - i - 1), args);
      i = end;
    }
  }
  return result;
}

}  // namespace tavrin
