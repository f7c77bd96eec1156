#pragma once

#include <array>

#include "core/settings/game_setting.h"
#include "platform/services/ad_network.h"
#include "platform/services/app_store.h"
#include "platform/services/notification_center.h"
#include "platform/services/remote_values.h"
#include "platform/services/reporting.h"

namespace tavrin {

/// The outside services of a run, which are all local stand-ins. Their answers arrive at the start of a frame.
/// Only the service classes, the screens that the stand-ins need, tests and the driver reach for them.
class OutsideServices final : public Tracked {
 public:
  OutsideServices();

  /// `service` is "ads", "store", "analytics", "cloud", "attribution", "social", "config", "notifications" or "all".
  /// Throws for any other.
  void SetCondition(std::string_view service, ServiceCondition condition);
  /// The store's line stands for the device's network.
  bool IsInternetReachable() const { return store.line.IsOnline(); }

  EventJournal journal;
  AdNetwork ads;
  AppStore store;
  GameStatsSdk gameStats{journal};
  CloudSdk cloud{journal};
  AttributionSdk attribution{journal};
  SocialSdk social{journal};
  RemoteValues remoteValues;
  NotificationCenter notifications;

 private:
  std::array<std::pair<std::string_view, ServiceLine*>, 8> Lines();
  void Pump();
};

inline OutsideServices& Sdk() { return PerRun<OutsideServices>(); }

}  // namespace tavrin
