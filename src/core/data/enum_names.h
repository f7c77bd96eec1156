#pragma once

#include <fmt/format.h>
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

namespace tavrin {

/// Names the enumerators of `Enum`, for `ToString`, `ParseEnum`, `fmt` and JSON. Write it in the enumeration's
/// namespace.
#define TAVRIN_ENUM_NAMES(Enum, ...)                                   \
  constexpr auto EnumNamesOf(Enum) {                                   \
    using enum Enum;                                                   \
    return ::tavrin::MakeEnumNames<Enum>({__VA_ARGS__}, #__VA_ARGS__); \
  }

/// Gives a set of bit flags its operators.
#define TAVRIN_FLAG_OPERATORS(Flags)                                             \
  constexpr Flags operator|(Flags a, Flags b) { return Flags(int(a) | int(b)); } \
  constexpr Flags operator&(Flags a, Flags b) { return Flags(int(a) & int(b)); } \
  constexpr Flags operator~(Flags a) { return Flags(~int(a)); }                  \
  constexpr Flags& operator|=(Flags& a, Flags b) { return a = a | b; }           \
  constexpr Flags& operator&=(Flags& a, Flags b) { return a = a & b; }           \
  constexpr bool HasFlag(Flags set, Flags wanted) { return (set & wanted) == wanted; }

template <class E>
struct EnumName {
  E value;
  std::string_view name;
};

/// `names` is the text of the list `values`.
template <class E, std::size_t N>
constexpr std::array<EnumName<E>, N> MakeEnumNames(const E (&values)[N], std::string_view names) {
  std::array<EnumName<E>, N> table{};
  for (std::size_t i = 0; i < N; ++i) {
    names.remove_prefix(names.find_first_not_of(", "));
    table[i] = {values[i], names.substr(0, names.find(','))};
    names.remove_prefix(table[i].name.size());
  }
  return table;
}

template <class E>
concept NamedEnum = std::is_enum_v<E> && requires(E value) { EnumNamesOf(value); };

/// Every enumerator with its name, in the order in which they were listed.
template <NamedEnum E>
inline constexpr auto kEnumNames = EnumNamesOf(E{});

/// The enumerator's name, or the number of a value that has none.
template <NamedEnum E>
std::string ToString(E value) {
  for (const auto& entry : kEnumNames<E>) {
    if (entry.value == value) return std::string(entry.name);
  }
  return std::to_string(static_cast<int>(value));
}

template <NamedEnum E>
constexpr bool IsDefined(E value) {
  for (const auto& entry : kEnumNames<E>) {
    if (entry.value == value) return true;
  }
  return false;
}

template <NamedEnum E>
constexpr std::optional<E> ParseEnum(std::string_view name) {
  for (const auto& entry : kEnumNames<E>) {
    if (entry.name == name) return entry.value;
  }
  return std::nullopt;
}

}  // namespace tavrin

template <tavrin::NamedEnum E>
struct fmt::formatter<E> : fmt::formatter<std::string> {
  auto format(E value, fmt::format_context& context) const {
    return fmt::formatter<std::string>::format(tavrin::ToString(value), context);
  }
};
