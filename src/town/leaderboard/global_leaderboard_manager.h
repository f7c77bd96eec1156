#pragma once

#include "core/scenes/singleton.h"
#include "state/town/leaderboard_config.h"
#include "town/leaderboard/leaderboard_data.h"

namespace tavrin {

/// Runs the leaderboard that stars go into once the town is built. All its other players are simulated here.
class GlobalLeaderboardManager final : public Common::Singleton<GlobalLeaderboardManager> {
 public:
  static constexpr int ALWAYS_ZERO_PLAYER_COUNT = 10;

  /// With the names of `text/player_names.json`.
  GlobalLeaderboardManager();
  /// One name to a line. Without any, the player is alone.
  explicit GlobalLeaderboardManager(std::string aiNameList) : aiNameList(std::move(aiNameList)) {}

  static const GlobalLeaderboardConfig& Config() { return LeaderboardConfig().GetValue(); }
  /// Seeds the simulated players if there are none, lets them catch up with the clock, and ranks everybody. Call it
  /// before reading entries.
  static void UpdateAIScores();
  /// Moves all the player's stars into the score.
  static void AddStarIsPresent();

  void ResetObject() override;

 private:
  void InitManager() override;
  void IncreaseScore(int value);

  std::string aiNameList;
  /// A file time; 0 before the first update of the run.
  std::int64_t lastRealtimeUpdate = 0;
  bool offlineUpdatePerformed = false;
};

}  // namespace tavrin
