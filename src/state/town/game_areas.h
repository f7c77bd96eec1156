#pragma once

#include <ranges>
#include <string>
#include <vector>

#include "core/data/json_field.h"
#include "engine/render/sprite.h"

namespace tavrin {

enum class AreaID { Area1, Area2, Area3, Area4, Area5, Area6, Area7, Area8, Area9, Area10 };
TAVRIN_ENUM_NAMES(AreaID, Area1, Area2, Area3, Area4, Area5, Area6, Area7, Area8, Area9, Area10)

/// Every area numbers its goals from the first.
enum class GoalID { Goal1, Goal2, Goal3, Goal4, Goal5, Goal6, Goal7, Goal8, Goal9, Goal10 };
TAVRIN_ENUM_NAMES(GoalID, Goal1, Goal2, Goal3, Goal4, Goal5, Goal6, Goal7, Goal8, Goal9, Goal10)

// The `Update...` operations are for remote configuration. They last for the run, and tell nobody.

/// The gift that comes with a building.
struct GoalReward {
  struct Value {
    bool enabled = false;
    int amount = 0;

    bool IsEnabled() const { return enabled; }
    int Amount() const { return amount; }
  };

  Value coinReward;
  Value hintReward;

  Value CoinReward() const { return coinReward; }
  Value HintReward() const { return hintReward; }
  void UpdateCoinReward(bool enabled, int amount) { coinReward = {enabled, amount}; }
  void UpdateHintReward(bool enabled, int amount) { hintReward = {enabled, amount}; }
};

/// One building.
struct Goal {
  GoalID id = GoalID::Goal1;
  /// In stars.
  int cost = 0;
  /// A sprite's id.
  std::string icon;
  std::string titleKey;
  std::string descriptionKey;
  GoalReward reward;

  GoalID ID() const { return id; }
  int Cost() const { return cost; }
  Sprite Icon() const { return icon; }
  const std::string& TitleKey() const { return titleKey; }
  const std::string& DescriptionKey() const { return descriptionKey; }
  const GoalReward& Reward() const { return reward; }
  GoalReward& Reward() { return reward; }
  void UpdateCost(int value) { cost = value; }

  /// The keys that a goal's texts may have, by building.
  static std::vector<std::string> TitleKeyValues();
  static std::vector<std::string> DescriptionKeyValues();
  static Goal FromJson(const JsonField& json);
};

/// The goals of one area. Those of a group can be bought once the groups before it are complete.
struct AreaGoals {
  struct Group {
    std::vector<Goal> goals;

    const std::vector<Goal>& Goals() const { return goals; }
  };

  std::vector<Group> groups;

  const std::vector<Group>& Groups() const { return groups; }
  /// Group by group.
  std::vector<const Goal*> All() const;
  int GetCount() const { return static_cast<int>(All().size()); }

  /// Null if there is none.
  const Goal* Find(GoalID id) const;
  Goal* Find(GoalID id) { return const_cast<Goal*>(std::as_const(*this).Find(id)); }
  bool TryFind(GoalID id, Goal*& goal) { return (goal = Find(id)) != nullptr; }
  bool CheckNoDuplicates() const;
};

struct AreaData {
  AreaID id = AreaID::Area1;
  std::string title;
  AreaGoals goals;

  AreaID ID() const { return id; }
  const std::string& Title() const { return title; }
  const AreaGoals& Goals() const { return goals; }
  AreaGoals& Goals() { return goals; }

  static AreaData FromJson(const JsonField& json);
};

/// The town's areas, in the order in which they are built. An area is known by its address, which lasts for the run.
class GameAreasDatabase final {
 public:
  /// From `tuning/town.json`.
  GameAreasDatabase() : GameAreasDatabase(LoadTuning("town")) {}
  /// Refuses a town without areas, an area without goals, an id used twice and a cost below 1.
  explicit GameAreasDatabase(const JsonField& file);

  int Count() const { return static_cast<int>(areas.size()); }
  std::span<const AreaData> GameAreas() const { return areas; }
  std::span<AreaData> GameAreas() { return areas; }
  /// -1 for an area that is not one of these.
  int FindAreaIndex(const AreaData& area) const;

 private:
  std::vector<AreaData> areas;
};

}  // namespace tavrin
