/*
 * Owns the platform's notification service and schedules notifications when the game closes, to
 * cancel them when the service is next ready. Switching notifications off also cancels them, and
 * switching them on without permission asks for it.
 */
#include "services/notifications/local_notification_manager.h"

#include "core/settings/game_setting_extensions.h"
#include "core/signals/application_signals.h"
#include "services/notifications/notification_permission.h"
#include "services/notifications/notification_scheduler.h"
#include "state/application/preferences.h"

namespace tavrin {

bool LocalNotificationManager::GetLastClickedNotification(int& id) {
  // The value kNoneClicked means that there was no click, so id holds it when the result is false.
  id = Instance()->clickedNotifications;
  return id != INotificationService::kNoneClicked;
}

void LocalNotificationManager::InitManager() {
  service = std::make_unique<PlatformNotifications>();
  SettlePermission();
  // The service may be ready at once or only later, and either way OnServiceReady has to run.
  if (service->IsInitialized()) {
    OnServiceReady();
  } else {
    service->Initialized.AddListener(this, &LocalNotificationManager::OnServiceReady);
  }
  Preferences().notificationsEnabled.OnChange.AddListener(this, &LocalNotificationManager::OnSwitchChanged);
  Signal::Get<ApplicationClosedSignal>().AddListener(this, &LocalNotificationManager::OnApplicationClosed);
}

void LocalNotificationManager::ResetObject() {
  isServiceInitialized = false;
  Preferences().notificationsEnabled.OnChange.RemoveListeners(this);
  Signal::Get<ApplicationClosedSignal>().RemoveListeners(this);
}

void LocalNotificationManager::OnServiceReady() {
  // The click is read before the notifications are cancelled, and stored before the signal goes
  // out, because a listener asks for it straight away.
  clickedNotifications = service->GetLastClickedNotification();
  service->CancelAllNotifications();
  isServiceInitialized = true;
  Signal::Get<LocalNotificationServiceInitialized>().Dispatch();
}

Task<> LocalNotificationManager::SettlePermission() {
  // Not from inside the switch's own change event.
  co_await NextFrame();
  co_await NotificationPermission::AskPermission();
  And(Preferences().notificationsEnabled, NotificationPermission::HasPermission());
}

void LocalNotificationManager::OnSwitchChanged(bool enabled) {
  if (!enabled) {
    service->CancelAllNotifications();
  } else if (!NotificationPermission::HasPermission()) {
    SettlePermission();
  }
}

void LocalNotificationManager::OnApplicationClosed() {
  if (!Preferences().notificationsEnabled.GetValue()) return;
  // Takes the settings as they are at closing, so changes made during the run count.
  NotificationScheduler(*service, NotificationSettings().GetValue()).ScheduleAll();
}

}  // namespace tavrin
