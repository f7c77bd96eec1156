#pragma once

#include <chrono>
#include <string>

#include "engine/run/event.h"

namespace tavrin {

/// A moment on the device's own clock.
using LocalTime = std::chrono::local_time<std::chrono::microseconds>;

struct NotificationData {
  /// It comes back as the clicked id.
  int id = 0;
  std::string title;
  std::string message;
  LocalTime notifyTime;
  /// The channel; empty means the default one.
  std::string category = "default";
};

class INotificationService {
 public:
  static constexpr int kNoneClicked = -1;

  virtual ~INotificationService() = default;
  virtual bool IsInitialized() const = 0;
  /// The id of the notification whose tap opened the game.
  virtual int GetLastClickedNotification() const = 0;
  virtual void CancelAllNotifications() = 0;
  virtual void ScheduleNotification(const NotificationData& data) = 0;

  Event<> Initialized;
};

/// The platform's notifications. It is ready, and its channel registered, as soon as it is made.
class PlatformNotifications final : public INotificationService {
 public:
  PlatformNotifications();

  bool IsInitialized() const override { return true; }
  int GetLastClickedNotification() const override { return clickedNotifications; }
  void CancelAllNotifications() override;
  void ScheduleNotification(const NotificationData& data) override;

 private:
  int clickedNotifications = kNoneClicked;
};

/// For builds without notifications.
class DummyNotificationService final : public INotificationService {
 public:
  bool IsInitialized() const override { return true; }
  int GetLastClickedNotification() const override { return kNoneClicked; }
  void CancelAllNotifications() override {}
  void ScheduleNotification(const NotificationData&) override {}
};

}  // namespace tavrin
