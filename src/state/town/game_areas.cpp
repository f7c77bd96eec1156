/*
 * Reads the town file into areas, groups and goals, checking each level as it is built, and looks
 * them up afterwards. Goals are found by id within an area, whereas areas are found by address, so
 * callers must hold references into the database and not copies.
 */
#include "state/town/game_areas.h"

#include <algorithm>

namespace tavrin {
namespace {

// Gives one key for each GoalID, in order and numbered from 1, so the key at index 2 is
// "Area_1.Building_3.Title" when the text is "Title".
std::vector<std::string> BuildingKeys(std::string_view text) {
  std::vector<std::string> keys;
  for (std::size_t number = 1; number <= kEnumNames<GoalID>.size(); ++number)
    keys.push_back(fmt::format("Area_1.Building_{}.{}", number, text));
  return keys;
}

// A currency that is not listed leaves the reward disabled with amount 0; a listed one must be at
// least 1.
GoalReward::Value RewardIn(const JsonField& goal, std::string_view currency) {
  const auto amount = goal.Find(currency);
  return amount ? GoalReward::Value{true, amount->AtLeast(1)} : GoalReward::Value{};
}

}  // namespace

std::vector<std::string> Goal::TitleKeyValues() { return BuildingKeys("Title"); }
std::vector<std::string> Goal::DescriptionKeyValues() { return BuildingKeys("Description"); }

Goal Goal::FromJson(const JsonField& json) {
  json.AllowOnly({"id", "cost", "icon", "titleKey", "descriptionKey", "coins", "hints"});
  const auto id = json["id"].As<GoalID>();
  // The id doubles as the index of the default keys: Goal3 is 2, and so gets the texts of
  // Building_3 unless the file names others.
  const auto index = static_cast<std::size_t>(id);
  return {.id = id,
          .cost = json["cost"].AtLeast(1),
          .icon = json["icon"].As<std::string>(),
          .titleKey = json.Get("titleKey", TitleKeyValues()[index]),
          .descriptionKey = json.Get("descriptionKey", DescriptionKeyValues()[index]),
          .reward = {RewardIn(json, "coins"), RewardIn(json, "hints")}};
}

// The pointers lead into the groups' own vectors, so they hold only while no goal or group is
// added or removed.
std::vector<const Goal*> AreaGoals::All() const {
  std::vector<const Goal*> all;
  for (const Group& group : groups) {
    for (const Goal& goal : group.goals) all.push_back(&goal);
  }
  return all;
}

const Goal* AreaGoals::Find(GoalID id) const {
  for (const Group& group : groups) {
    if (const auto found = std::ranges::find(group.goals, id, &Goal::id); found != group.goals.end()) return &*found;
  }
  return nullptr;
}

// Find() returns the first goal with an id, so a second goal with the same id gets back an address
// other than its own.
bool AreaGoals::CheckNoDuplicates() const {
  return std::ranges::all_of(All(), [this](const Goal* goal) { return Find(goal->id) == goal; });
}

AreaData AreaData::FromJson(const JsonField& json) {
  AreaData area{json["id"].As<AreaID>(), json["title"].As<std::string>()};
  const JsonField groups = json["groups"];
  for (const JsonField& group : groups.Items()) {
    area.goals.groups.push_back({group.As<std::vector<Goal>>()});
    if (area.goals.groups.back().goals.empty()) group.Fail("has no goals");
  }
  if (area.goals.groups.empty()) groups.Fail("is empty");
  if (!area.goals.CheckNoDuplicates()) groups.Fail("a goal's id is used twice");
  return area;
}

GameAreasDatabase::GameAreasDatabase(const JsonField& file) : areas(file["areas"].As<std::vector<AreaData>>()) {
  if (areas.empty()) file["areas"].Fail("is empty");
  for (const AreaData& area : areas) {
    if (std::ranges::count(areas, area.id, &AreaData::id) > 1)
      file["areas"].Fail(fmt::format("{} is listed twice", area.id));
  }
}

int GameAreasDatabase::FindAreaIndex(const AreaData& area) const {
  for (int index = 0; index < Count(); ++index) {
    if (&areas[index] == &area) return index;
  }
  return -1;
}

}  // namespace tavrin
