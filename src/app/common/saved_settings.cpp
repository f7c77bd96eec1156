/*
 * Registers the saved values of the layers above `state` and hands the finished files to the
 * caller, BuildCommonScene, which gives them to SaveManager.
 */
#include "app/common/saved_settings.h"

#include "services/collectors/login_collectors.h"
#include "town/leaderboard/leaderboard_saved_values.h"

namespace tavrin {

std::vector<std::unique_ptr<SaveFile>> AllSaveFiles() {
  SaveFiles files;
  // The values of the layers above `state`, as `files.progress->Add("id", setting)`.
  files.progress->Add<LeaderboardCloudDataSavedValue>("leaderboard.player", LeaderboardData());
  // The rivals' data goes into `records`, while the player's own goes into `progress`, so the two
  // are kept in different save files.
  files.records->Add<LeaderboardLocalDataSavedValue>("leaderboard.rivals", LeaderboardData());

  files.records->Add("lastLoginDate", Logins().lastLoginDate);
  files.records->AddCount("consecutiveDailyLogins", Logins().consecutiveDailyLoginCount);
  files.records->AddCount("totalLogins", Logins().totalLoginCount);
  files.records->Add("firstLoginDate", Logins().firstLoginDate);
  files.records->Add("lastRetentionDay", Logins().lastSendEventDay);
  // Values are added before this call, as it gives the files away.
  return files.Take();
}

}  // namespace tavrin
