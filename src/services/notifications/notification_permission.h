#pragma once

#include "engine/time/task.h"

namespace tavrin {

/// The runtime permission that systems from API level 33 on demand. It counts as held until a request is denied.
class AndroidNotificationPermission final {
 public:
  static constexpr const char* PERMISSION = "android.permission.POST_NOTIFICATIONS";

  static bool HasPermission();
  /// Ends when the player has answered, or at once if there is nothing to ask.
  static Task<> AskPermission();

 private:
  bool hasPermission = true;
  bool permissionResponseReceived = false;
};

using NotificationPermission = AndroidNotificationPermission;

}  // namespace tavrin
