#pragma once

#include "core/settings/game_setting.h"

namespace tavrin {

/// How the leaderboard's simulated players advance. "Below" and "above" 100 speak of the rank's number.
struct GlobalLeaderboardConfig {
  /// The minutes of one step, while the game is closed and while it runs. With 0 or less there are no such steps.
  int offlineUpdateInterval = 60;
  int realtimeUpdateInterval = 5;
  int scoreIncreaseBelow100 = 10;
  int scoreIncreaseAbove100 = 5;
  float probabilityIncreaseBelow100 = 0.5f;
  float probabilityIncreaseAbove100 = 0.5f;

  void Fields(auto& field) {
    field("offlineUpdateInterval", offlineUpdateInterval);
    field("realtimeUpdateInterval", realtimeUpdateInterval);
    field("scoreIncreaseBelow100", scoreIncreaseBelow100);
    field("scoreIncreaseAbove100", scoreIncreaseAbove100);
    field("probabilityIncreaseBelow100", probabilityIncreaseBelow100);
    field("probabilityIncreaseAbove100", probabilityIncreaseAbove100);
  }
};
using GlobalLeaderboardConfigGameSetting = BaseGameSetting<GlobalLeaderboardConfig>;

/// From `tuning/leaderboard.json`, until remote configuration replaces it.
GlobalLeaderboardConfigGameSetting& LeaderboardConfig();

}  // namespace tavrin
