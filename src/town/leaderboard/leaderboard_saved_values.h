/*
 * Declares two saved values that work on a live leaderboard record and keep no copy of its data
 * themselves. The base class ties them to the record's change event; each part adds a plain struct
 * with the fields it saves, and its own way to merge them.
 */
#pragma once

#include "state/saves/saved_value.h"
#include "town/leaderboard/leaderboard_data.h"

// The leaderboard is saved in two parts, so that the thousand simulated players need not share a file with the wallet.

namespace tavrin {

// Listens to the whole record, so if both parts share one, an announced change of the player's
// score also reports the simulated players' part as changed.
class LeaderboardSavedValue : public BaseSavedValue {
 public:
  LeaderboardSavedValue(std::string id, LeaderboardDataGameSetting& gameSetting)
      : BaseSavedValue(std::move(id)), gameSetting(gameSetting) {}

  void Init(std::function<void()> valueChangedCallback) override;
  void ResetObject() override;

 protected:
  LeadboardData& Live() const { return gameSetting.GetValue(); }

 private:
  // Not owned; it has to outlive this object.
  LeaderboardDataGameSetting& gameSetting;
};

/// The player's part.
class LeaderboardCloudDataSavedValue final : public LeaderboardSavedValue {
 public:
  // A copy of the player's part. Fields hands out the members by reference, so one function can
  // serve both reading and writing.
  struct CloudData {
    std::int64_t lastUpdateUTC = 0;
    PlayerLeaderboardItem playerData;

    static constexpr std::string_view kTypeTag = "LeaderboardCloudData";
    void Fields(auto& field) {
      field("lastUpdateUTC", lastUpdateUTC);
      field("playerData", playerData);
    }
  };

  LeaderboardCloudDataSavedValue(std::string id, LeaderboardDataGameSetting& gameSetting,
                                 InternalMergeMethod mergeMethod = InternalMergeMethod::MergeInternally)
      : LeaderboardSavedValue(std::move(id), gameSetting), mergeMethod(mergeMethod) {}

  /// Starts from a player without name or score.
  void Init(std::function<void()> valueChangedCallback) override;
  void Merge(const StoredValue& value) override;
  StoredValue GetValue() const override;

 private:
  void Store(const CloudData& data);

  InternalMergeMethod mergeMethod;
};

/// The simulated players.
class LeaderboardLocalDataSavedValue final : public LeaderboardSavedValue {
 public:
  // Has no Remote as the player's part does: loaded players go through MergeLocalData or are
  // ignored.
  enum class DataMergeMethod { MergeInternally, Local };
  struct LocalData {
    std::vector<AILeadboardItem> aiData;

    static constexpr std::string_view kTypeTag = "LeaderboardLocalData";
    void Fields(auto& field) { field("aiData", aiData); }
  };

  LeaderboardLocalDataSavedValue(std::string id, LeaderboardDataGameSetting& gameSetting,
                                 DataMergeMethod mergeMethod = DataMergeMethod::MergeInternally)
      : LeaderboardSavedValue(std::move(id), gameSetting), mergeMethod(mergeMethod) {}

  void Merge(const StoredValue& value) override;
  StoredValue GetValue() const override;

 private:
  DataMergeMethod mergeMethod;
};

}  // namespace tavrin
