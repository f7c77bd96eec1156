#pragma once

#include <array>

#include "core/settings/game_setting.h"
#include "services/collectors/data_collector.h"

namespace tavrin {

/// When the game was started. All are saved, and dates are file times.
struct LoginSettings {
  LongGameSetting lastLoginDate{"lastLoginDate", 0};
  IntGameSetting consecutiveDailyLoginCount{"consecutiveDailyLogins", 0};
  IntGameSetting totalLoginCount{"totalLogins", 0};
  LongGameSetting firstLoginDate{"firstLoginDate", 0};
  /// The highest retention day that was reported.
  IntGameSetting lastSendEventDay{"lastRetentionDay", -1};
};

inline LoginSettings& Logins() { return PerRun<LoginSettings>(); }

/// Counts the starts of the game, and sends nothing.
class LoginDataCollector final : public BaseDataCollector {
 public:
  void Init() override;
  void ResetObject() override {}
};

/// On a retention day it reports that day and the earlier ones that were missed, as soon as the cloud is ready.
class RetentionDataCollector final : public BaseDataCollector {
 public:
  /// Counted from the first start.
  static constexpr std::array RETENTION_DAYS{0, 1, 2, 3, 4, 5, 7, 10, 15, 20, 25, 30, 60, 90};

  void Init() override;
  void ResetObject() override;

 private:
  void SendIfCloudIsReady() const;

  int dayCount = 0;
};

}  // namespace tavrin
