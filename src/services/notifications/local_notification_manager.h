#pragma once

#include <memory>

#include "core/scenes/singleton.h"
#include "core/signals/signal.h"
#include "engine/time/task.h"
#include "services/notifications/notification_service.h"

namespace tavrin {

struct LocalNotificationServiceInitialized final : SignalBase<> {};

/// Plans reminders whenever the player leaves, and withdraws them at the next start or when they are switched off.
/// Without the permission the switch turns itself off.
class LocalNotificationManager final : public Common::Singleton<LocalNotificationManager> {
 public:
  static bool IsServiceInitialized() { return Instance() && Instance()->isServiceInitialized; }
  /// Whether the tap of a notification opened the game, and of which.
  static bool GetLastClickedNotification(int& id);

  void ResetObject() override;

 private:
  void InitManager() override;
  void OnServiceReady();
  void OnSwitchChanged(bool enabled);
  void OnApplicationClosed();
  Task<> SettlePermission();

  std::unique_ptr<INotificationService> service;
  int clickedNotifications = INotificationService::kNoneClicked;
  bool isServiceInitialized = false;
};

}  // namespace tavrin
