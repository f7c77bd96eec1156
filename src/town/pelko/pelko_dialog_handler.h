#pragma once

#include <map>

#include "core/data/json_field.h"
#include "core/game/game_state.h"
#include "core/pooling/lifecycle_interfaces.h"
#include "core/settings/game_setting.h"
#include "engine/scene/component.h"
#include "state/town/game_areas.h"

namespace tavrin {

enum class DialogeCategory { LevelPackComplete, LevelPackFailed, PlayerReturning, BuildingComplete };
TAVRIN_ENUM_NAMES(DialogeCategory, LevelPackComplete, LevelPackFailed, PlayerReturning, BuildingComplete)

/// How likely Pelko is to speak at each kind of moment. Of one that is not listed he says nothing.
struct PelkoDialogData {
  struct CategoryData {
    DialogeCategory categoryName = DialogeCategory::LevelPackComplete;
    float probability = 0;

    static CategoryData FromJson(const JsonField& json);
  };

  std::vector<CategoryData> categories;

  /// Null if it is not listed.
  const CategoryData* GetCategoryData(DialogeCategory category) const;
  void SetCategories(std::vector<CategoryData> list) { categories = std::move(list); }
};

using PelkoDialogDataGameSetting = BaseGameSetting<PelkoDialogData>;

namespace PelkoDialogCounter {
/// How many lines the table of keys has for each category.
std::map<DialogeCategory, int> CalculateDialogCounts();
}  // namespace PelkoDialogCounter

/// Has Pelko remark on a pack won or lost, on the player's return and on a new building.
class PelkoDialogHandler final : public Component, public IReset {
 public:
  explicit PelkoDialogHandler(const JsonField& tuning);

  void Init();
  void ResetObject() override;

  PelkoDialogDataGameSetting& DialogData() { return pelkoDialogData; }

  /// Says nothing unless the town is on view with no popup over it, and chance allows. Lines count from 0.
  void ShowDialog(DialogeCategory category, std::optional<int> forcedIndex = {});
  static bool IsUnlocked(DialogeCategory category);
  static std::string GetDialogKeyPrefix(DialogeCategory category);

 private:
  enum class LevelPackResult { None, Success, Failed };

  void GameStateChanged(GameState state);
  void GoalCompleted(const Goal& goal);

  PelkoDialogDataGameSetting pelkoDialogData;
  /// Real seconds from the return to the menu.
  float packCompleteDelay;
  float packFailDelay;
  /// Of the last pack, until it has had its chance of a remark.
  LevelPackResult levelPackResult = LevelPackResult::None;
  std::map<DialogeCategory, int> dailogCount;
};

}  // namespace tavrin
