/*
 * Turns runtime type information into readable names with full stops between the parts.
 */
#include "core/data/printing.h"

#include <cxxabi.h>
#include <cstdlib>
#include <memory>

namespace tavrin {

std::string FullTypeName(const std::type_info& type) {
  const std::unique_ptr<char, void (*)(void*)> readable(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                        std::free);
  // Falls back to the raw name when demangling fails and gives null.
  std::string name = readable ? readable.get() : type.name();
  for (auto at = name.find("::"); at != std::string::npos; at = name.find("::", at)) name.replace(at, 2, ".");
  return name;
}

std::string TypeName(const std::type_info& type) {
  const std::string name = FullTypeName(type);
  // Searches backwards from any '<', so "tavrin.Box<tavrin.Cell>" gives "Box<tavrin.Cell>".
  const auto dot = name.rfind('.', name.find('<'));
  return dot == std::string::npos ? name : name.substr(dot + 1);
}

}  // namespace tavrin
