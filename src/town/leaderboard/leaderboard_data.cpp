/*
 * Holds the scores of the player and the simulated rivals, ranks them, and merges loaded data into
 * them. The sorted list stores ids instead of pointers, and Entry turns an id back into an item. A
 * changed score does not move an entry until UpdateSortedList runs.
 */
#include "town/leaderboard/leaderboard_data.h"

#include <algorithm>

namespace tavrin {

void LeadboardData::SetLastUpdateUTC(std::int64_t value) {
  lastUpdateUTC = value;
  OnChange.Dispatch();
}

void LeadboardData::SetPlayerData(const PlayerLeaderboardItem& value) {
  playerData = value;
  OnChange.Dispatch();
}

// Any id other than kPlayer is used as an index into aiData without a check.
ILeaderboardItem& LeadboardData::Entry(int id) {
  if (id == kPlayer) return playerData;
  return aiData[id];
}

void LeadboardData::UpdateSortedList() {
  sortedList.clear();
  sortedList.reserve(aiData.size() + 1);
  const auto insert = [this](int id) {
    const auto place = std::ranges::partition_point(sortedList, [this, score = Entry(id).Score()](int listed) {
      return LeaderboardComparer<int>::Compare(Entry(listed).Score(), score) < 0;
    });
    return sortedList.insert(place, id);
  };
  for (int id = 0; id < std::ssize(aiData); ++id) insert(id);
  // The player goes in last, so no later insertion can shift it or invalidate this iterator.
  const auto player = insert(kPlayer);

  for (int index = 0; index < Count(); ++index) {
    if (sortedList[index] != kPlayer) GetItemAtIndex(index).SetRank(index + 1);
  }
  // Last, since its listeners may read the whole list.
  playerData.SetRank(static_cast<int>(player - sortedList.begin()) + 1);
}

std::vector<ILeaderboardItem*> LeadboardData::LeadboardItems() {
  std::vector<ILeaderboardItem*> items;
  for (const int id : sortedList) items.push_back(&Entry(id));
  return items;
}

void LeadboardData::MergeCloudData(std::int64_t loadedUpdateUTC, const PlayerLeaderboardItem& loadedPlayer) {
  lastUpdateUTC = std::max(lastUpdateUTC, loadedUpdateUTC);
  const bool tie = loadedPlayer.Score() == playerData.Score();
  // The higher score wins. On a tie the present player stays unless its name is empty: 50 against
  // a loaded 40 is kept, and 50 against 50 is replaced only when nameless.
  if (tie ? playerData.Name().empty() : loadedPlayer.Score() > playerData.Score()) playerData = loadedPlayer;
  OnChange.Dispatch();
}

void LeadboardData::MergeLocalData(std::span<const AILeadboardItem> loaded) {
  // An empty load leaves the present rivals and their order untouched.
  if (loaded.empty()) return;
  aiData.assign(loaded.begin(), loaded.end());
  // The ids index the replaced aiData, so the old order would be wrong or out of range. The list
  // stays empty until the next UpdateSortedList.
  sortedList.clear();
  OnChange.Dispatch();
}

void LeaderboardDataGameSetting::Init() {
  GetValue().OnChange.AddListener(this, &LeaderboardDataGameSetting::FireChanged);
  PlayerData().OnChange.AddListener(this, &LeaderboardDataGameSetting::FireChanged);
}

void LeaderboardDataGameSetting::ResetObject() {
  GetValue().OnChange.RemoveListeners(this);
  PlayerData().OnChange.RemoveListeners(this);
}

}  // namespace tavrin
