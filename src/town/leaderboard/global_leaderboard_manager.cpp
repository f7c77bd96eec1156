#include "town/leaderboard/global_leaderboard_manager.h"

#include "core/data/json_field.h"
#include "core/timing/file_time.h"
#include "core/timing/stored_moment.h"
#include "engine/run/random.h"
#include "engine/time/time.h"
#include "platform/files/folders.h"
#include "state/wallet/wallet_managers.h"

namespace tavrin {

namespace {

constexpr int kScoringPlayers = 990;
constexpr int kTopRanks = 100;
/// So that neither a long absence nor a wrong clock stalls the game or puts the rivals out of reach.
constexpr std::int64_t kMostStepsAtOnce = 100;

void AddAIPlayers(LeadboardData& data) {
  if (AINameList::Names().empty() || !data.IsLeaderboardEmpty()) return;
  for (int i = 0; i < kScoringPlayers; ++i) data.AddAI({i, 5 * Random::Range(1, 20)});
  for (int i = 0; i < GlobalLeaderboardManager::ALWAYS_ZERO_PLAYER_COUNT; ++i) data.AddAI({i, 0});
}

/// One step, in the order of the last sort. The lowest ten of a long list never gain.
void IncreaseAIScore(LeadboardData& data) {
  constexpr int kIdle = GlobalLeaderboardManager::ALWAYS_ZERO_PLAYER_COUNT;
  const GlobalLeaderboardConfig& config = GlobalLeaderboardManager::Config();
  const int visited = data.Count() <= 2 * kIdle ? data.Count() : data.Count() - kIdle;
  for (int position = 0; position < visited; ++position) {
    ILeaderboardItem& item = data.GetItemAtIndex(position);
    if (&item == &data.PlayerData()) continue;
    if (position >= kTopRanks && Random::Value() < config.probabilityIncreaseAbove100) {
      item.AddScore(config.scoreIncreaseAbove100);
    } else if (Random::Value() < config.probabilityIncreaseBelow100) {
      item.AddScore(config.scoreIncreaseBelow100);
    }
  }
}

/// Takes a step for each whole interval since the file time `last`, and returns the time of the last step, so that the
/// rest of an interval carries over. A `last` that lies ahead counts as now, so the next step is never further off than
/// one interval.
std::int64_t CatchUp(LeadboardData& data, std::int64_t last, int intervalMinutes) {
  const WallTime now = Time::UtcNow();
  if (last == 0 || intervalMinutes <= 0) return ToFileTime(now);

  const WallTime since = NoLaterThanNow(FromFileTime(last));
  const std::chrono::minutes interval(intervalMinutes);
  const std::int64_t steps = std::max<std::int64_t>((now - since - WallTime::duration(1)) / interval, 0);
  if (steps > 0 && data.Count() == 0) data.UpdateSortedList();
  for (std::int64_t step = 0; step < std::min(steps, kMostStepsAtOnce); ++step) IncreaseAIScore(data);
  return ToFileTime(since + steps * interval);
}

}  // namespace

GlobalLeaderboardManager::GlobalLeaderboardManager() {
  const JsonField names = JsonField::Load(AssetFolder() / "text" / "player_names.json");
  for (const std::string& name : names.As<std::vector<std::string>>()) aiNameList += name + '\n';
}

void GlobalLeaderboardManager::InitManager() {
  lastRealtimeUpdate = 0;
  offlineUpdatePerformed = false;
  LeaderboardData().Init();
  AINameList::SetNames(aiNameList);
  Signal::Get<AddLeaderboardScore>().AddListener(this, &GlobalLeaderboardManager::IncreaseScore);
}

void GlobalLeaderboardManager::ResetObject() {
  LeaderboardData().ResetObject();
  Signal::Get<AddLeaderboardScore>().RemoveListeners(this);
}

void GlobalLeaderboardManager::IncreaseScore(int value) {
  UpdateAIScores();
  LeaderboardData().PlayerData().AddScore(value);
}

void GlobalLeaderboardManager::UpdateAIScores() {
  GlobalLeaderboardManager& manager = *Instance();
  LeadboardData& data = LeaderboardData().GetValue();
  AddAIPlayers(data);
  if (!std::exchange(manager.offlineUpdatePerformed, true)) {
    data.SetLastUpdateUTC(CatchUp(data, data.LastUpdateUTC(), Config().offlineUpdateInterval));
  }
  manager.lastRealtimeUpdate = CatchUp(data, manager.lastRealtimeUpdate, Config().realtimeUpdateInterval);
  data.UpdateSortedList();
}

void GlobalLeaderboardManager::AddStarIsPresent() {
  const int stars = StarsManager::Stars();
  if (stars <= 0) return;
  Signal::Get<UseStarSignal>().Dispatch(stars);
  Signal::Get<UseStarAnalyticsSignal>().Dispatch({ResourceSourceID::Town, "Leaderboard", stars});
  Signal::Get<AddLeaderboardScore>().Dispatch(stars);
}

}  // namespace tavrin
