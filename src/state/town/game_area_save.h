#pragma once

#include "core/settings/game_setting.h"
#include "state/saves/saved_value.h"
#include "state/town/game_areas.h"

namespace tavrin {

/// How far the town is built: the completed areas in their order, and the completed goals of the area after them.
class GameAreaSave final {
 public:
  bool IsAreaCompleted(AreaID id) const;
  bool IsGoalCompleted(GoalID id) const;

  /// These do nothing for what is on record already. A new area starts with no goals.
  void AreaCompleted(AreaID id, bool silent = false);
  void GoalCompleted(GoalID id, bool silent = false);
  /// Takes the other's areas, and its goals unless they belong to an earlier area.
  void Merge(const GameAreaSave& other);

  /// After each change that is not silent, and once after each merge.
  Event<> OnChange;

  static constexpr std::string_view kTypeTag = "GameAreaSave";
  void Fields(auto& field) {
    field("completedAreas", completedAreas);
    field("completedGoals", completedGoals);
  }

 private:
  std::vector<AreaID> completedAreas;
  std::vector<GoalID> completedGoals;
};

class GameAreaSaveGameSetting final : public BaseGameSetting<GameAreaSave> {
 public:
  void AreaCompleted(AreaID id);
  void GoalCompleted(GoalID id);
  void CallChangeCallback() { SetValue(GetValue()); }
};

using GameAreaSavedValue = SettingSavedValue<GameAreaSave, InternalMergeMethod>;

struct TownProgressSettings {
  GameAreaSaveGameSetting areaSave;
};

inline TownProgressSettings& TownProgress() { return PerRun<TownProgressSettings>(); }

}  // namespace tavrin
