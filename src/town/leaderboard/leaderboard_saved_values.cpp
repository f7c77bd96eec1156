/*
 * Moves leaderboard data between the live record and its two saved parts. Merge brings a loaded
 * value into the record in the way the merge method says, and GetValue builds a value to save from
 * the record as it stands. In between, the record's OnChange is passed on to the callback given to
 * Init.
 */
#include "town/leaderboard/leaderboard_saved_values.h"

namespace tavrin {

void LeaderboardSavedValue::Init(std::function<void()> valueChangedCallback) {
  BaseSavedValue::Init(std::move(valueChangedCallback));
  gameSetting.OnChange.AddListener(this, [this] { InvokeValueChanged(); });
}

void LeaderboardSavedValue::ResetObject() {
  BaseSavedValue::ResetObject();
  gameSetting.OnChange.RemoveListeners(this);
}

void LeaderboardCloudDataSavedValue::Init(std::function<void()> valueChangedCallback) {
  // Blanks the record before this value listens to it, so the reset is not reported through its
  // callback.
  Store({});
  LeaderboardSavedValue::Init(std::move(valueChangedCallback));
}

void LeaderboardCloudDataSavedValue::Store(const CloudData& data) {
  Live().SetLastUpdateUTC(data.lastUpdateUTC);
  Live().SetPlayerData(data.playerData);
}

void LeaderboardCloudDataSavedValue::Merge(const StoredValue& value) {
  const std::optional<CloudData> loaded = Loaded<CloudData>(value);
  // Without a loaded value the live data stay as they are.
  if (!loaded) return;
  switch (mergeMethod) {
    case InternalMergeMethod::MergeInternally:
      return Live().MergeCloudData(loaded->lastUpdateUTC, loaded->playerData);
    case InternalMergeMethod::Local:
      return;
    case InternalMergeMethod::Remote:
      return Store(*loaded);
  }
  // Reached only by a merge method that no case names.
  ThrowMergeNotImplemented(static_cast<int>(mergeMethod));
}

StoredValue LeaderboardCloudDataSavedValue::GetValue() const {
  return StoredValue::Of(CloudData{Live().LastUpdateUTC(), Live().PlayerData()});
}

void LeaderboardLocalDataSavedValue::Merge(const StoredValue& value) {
  const std::optional<LocalData> loaded = Loaded<LocalData>(value);
  if (!loaded) return;
  switch (mergeMethod) {
    case DataMergeMethod::MergeInternally:
      return Live().MergeLocalData(loaded->aiData);
    case DataMergeMethod::Local:
      return;
  }
  ThrowMergeNotImplemented(static_cast<int>(mergeMethod));
}

StoredValue LeaderboardLocalDataSavedValue::GetValue() const { return StoredValue::Of(LocalData{Live().AIData()}); }

}  // namespace tavrin
