/*
 * Words the warnings for stored values that a merge leaves out, with a wrong type as one reason
 * among others.
 */
#include "state/saves/saved_value.h"

#include "engine/run/console.h"

namespace tavrin {

void BaseSavedValue::LogTypeCastError(std::string_view typeName) const {
  LogSetAside(fmt::format("it holds no {}", typeName));
}

void BaseSavedValue::LogSetAside(std::string_view reason) const {
  Console::Warning(fmt::format("The saved value {} is left out, and keeps its first value: {}", ID(), reason));
}

}  // namespace tavrin
