#pragma once

#include <span>

#include "core/settings/game_setting.h"
#include "town/leaderboard/leaderboard_items.h"

namespace tavrin {

/// Puts larger values first, and never calls two equal, so that entries can share a score. That is no strict order:
/// it finds the place of an insertion, and must not be given to a standard sort.
template <class T>
struct LeaderboardComparer {
  static int Compare(const T& x, const T& y) { return y < x ? -1 : 1; }
};

/// The player and the simulated players, and their order at the last sort.
class LeadboardData final {
 public:
  /// The file time of the last step of the offline catch-up; 0 for never.
  std::int64_t LastUpdateUTC() const { return lastUpdateUTC; }
  void SetLastUpdateUTC(std::int64_t value);

  /// There always is one. It keeps its listeners when it is replaced.
  PlayerLeaderboardItem& PlayerData() { return playerData; }
  const PlayerLeaderboardItem& PlayerData() const { return playerData; }
  void SetPlayerData(const PlayerLeaderboardItem& value);

  const std::vector<AILeadboardItem>& AIData() const { return aiData; }
  bool IsLeaderboardEmpty() const { return aiData.empty(); }
  void AddAI(const AILeadboardItem& item) { aiData.push_back(item); }

  /// Ranks everybody by score. Of equal scores the player's comes first, then the one that was added later.
  void UpdateSortedList();
  /// The entries of the last sort; none before the first of the run.
  int Count() const { return static_cast<int>(sortedList.size()); }
  /// The entry of rank `index` + 1. Throws outside `Count`.
  ILeaderboardItem& GetItemAtIndex(int index) { return Entry(sortedList.at(index)); }
  /// From the top down.
  std::vector<ILeaderboardItem*> LeadboardItems();

  /// Takes the later time, and the entry with the higher score. A tie keeps the live one, if that has a name.
  void MergeCloudData(std::int64_t loadedUpdateUTC, const PlayerLeaderboardItem& loadedPlayer);
  /// Takes the loaded players, if there are any.
  void MergeLocalData(std::span<const AILeadboardItem> loaded);

  Event<> OnChange;

 private:
  static constexpr int kPlayer = -1;
  ILeaderboardItem& Entry(int id);

  std::int64_t lastUpdateUTC = 0;
  PlayerLeaderboardItem playerData;
  std::vector<AILeadboardItem> aiData;
  /// Indices into `aiData`, and `kPlayer`.
  std::vector<int> sortedList;
};

/// Between `Init` and `ResetObject` it announces every change inside its record.
class LeaderboardDataGameSetting final : public BaseGameSetting<LeadboardData> {
 public:
  void Init();
  void ResetObject();
  void FireChanged() { SetValue(GetValue()); }

  PlayerLeaderboardItem& PlayerData() const { return GetValue().PlayerData(); }
  std::int64_t LastUpdateUTC() const { return GetValue().LastUpdateUTC(); }
  int Count() const { return GetValue().Count(); }
  std::vector<ILeaderboardItem*> LeadboardItems() const { return GetValue().LeadboardItems(); }
  ILeaderboardItem& GetItemAtIndex(int index) const { return GetValue().GetItemAtIndex(index); }
};

inline LeaderboardDataGameSetting& LeaderboardData() { return PerRun<LeaderboardDataGameSetting>(); }

}  // namespace tavrin
