#pragma once

#include <vector>

#include "core/popups/popup_screen.h"

namespace tavrin {

/// The popups to come back to when the one that they handed over to closes.
class PopupStack final {
 public:
  static bool IsFilled();
  /// `Current` and `Pop` throw when the stack is empty.
  static PopupScreen Current();
  static PopupScreen Pop();
  static void Push(PopupScreen screen);
  static void Reset();
  static void ResetAndPush(PopupScreen screen);

 private:
  std::vector<PopupScreen> stack;
};

}  // namespace tavrin
