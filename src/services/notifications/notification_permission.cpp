/*
 * Requests the notification permission where the system demands one and waits for the answer. The
 * static methods share one state object through `PerRun`, which the request's callback fills in.
 */
#include "services/notifications/notification_permission.h"

#include "services/sdk/sdk.h"

namespace tavrin {

namespace {

constexpr int kLastLevelWithoutRequest = 32;

}  // namespace

bool AndroidNotificationPermission::HasPermission() { return PerRun<AndroidNotificationPermission>().hasPermission; }

Task<> AndroidNotificationPermission::AskPermission() {
  NotificationCenter& center = Sdk().notifications;
  // Level 32 ends here, while 33 goes on unless the permission is already granted.
  if (center.apiLevel <= kLastLevelWithoutRequest || center.IsGranted(PERMISSION)) co_return;

  auto& state = PerRun<AndroidNotificationPermission>();
  // Cleared before the request, because a `true` left from an earlier one would end the wait below
  // at once.
  state.permissionResponseReceived = false;
  center.RequestPermission(PERMISSION, [&state, &center] {
    state.permissionResponseReceived = true;
    state.hasPermission = center.IsGranted(PERMISSION);
  });
  co_await WaitUntil([&state] { return state.permissionResponseReceived; });
}

}  // namespace tavrin
