#pragma once

#include <fmt/format.h>
#include <functional>
#include <stdexcept>
#include <string>
#include <typeinfo>

#include "engine/math/vector.h"

namespace tavrin {

/// A class's name without its namespaces, for messages.
std::string TypeName(const std::type_info& type);
/// The same with its namespaces, separated by full stops.
std::string FullTypeName(const std::type_info& type);

namespace PrintExtension {

/// "[a,b,c]", each element as `logOuput` gives it.
template <class List, class F>
std::string Print(const List& list, F logOuput) {
  if constexpr (requires { logOuput == nullptr; }) {
    if (!static_cast<bool>(logOuput)) throw std::invalid_argument("logOuput");
  }
  std::string text = "[";
  const char* separator = "";
  for (const auto& element : list) {
    text.append(separator).append(logOuput(element));
    separator = ",";
  }
  return text + "]";
}

template <class List>
std::string Print(const List& list) {
  return Print(list, [](const auto& element) { return fmt::format("{}", element); });
}

}  // namespace PrintExtension

}  // namespace tavrin

/// Cells and points print as "(x, y)".
template <class T>
struct fmt::formatter<glm::vec<2, T>> : fmt::formatter<std::string> {
  auto format(glm::vec<2, T> value, fmt::format_context& context) const {
    return fmt::formatter<std::string>::format(fmt::format("({}, {})", value.x, value.y), context);
  }
};
