/*
 * Hands out the run's single leaderboard setting, whose starting value is read from the tuning
 * file.
 */
#include "state/town/leaderboard_config.h"

#include "core/data/record_json.h"

namespace tavrin {

GlobalLeaderboardConfigGameSetting& LeaderboardConfig() {
  struct Holder {
    GlobalLeaderboardConfigGameSetting value{ReadRecord<GlobalLeaderboardConfig>(LoadTuning("leaderboard"))};
  };
  return PerRun<Holder>().value;
}

}  // namespace tavrin
