#pragma once

#include <string_view>

#include "engine/run/event.h"
#include "engine/scene/component.h"

namespace tavrin {

/// Stands between a text input and something that takes a number. A text that is no 32-bit integer raises nothing.
class StringToIntSet final : public Component {
 public:
  using IntEvent = Event<int>;
  IntEvent OnSuccessfulConversion;

  void SetConversionText(std::string_view text) { Convert(text); }
  /// Allows one sign, and white space around the number.
  void Convert(std::string_view text);
};

}  // namespace tavrin
