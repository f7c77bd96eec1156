/*
 * Polls whether purchasing is available and shows or hides its object to match. The loop has no
 * end of its own, so StopCheck or ResetObject must stop it.
 */
#include "menu/store/store_offline_message.h"

#include "engine/scene/object.h"
#include "services/purchasing/purchasing_manager.h"

namespace tavrin {

void StoreOfflineMessage::StartCheck() {
  StopCheck();
  checkLoop = RoutineExtensions::Run(CheckLoop());
}

Routine StoreOfflineMessage::CheckLoop() {
  while (true) {
    const bool available = PurchasingManager::IsPurchasingAvailable();
    // Read before SetActive changes it, so that the event fires only when the message goes from
    // shown to hidden, not on each successful check.
    const bool wasShown = GetObject().IsActiveSelf();
    GetObject().SetActive(!available);
    if (available && wasShown) OnReachedAgain.Dispatch();
    co_await WaitSeconds(available ? 10 : 1);
  }
}

}  // namespace tavrin
