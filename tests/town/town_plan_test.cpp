/*
 * Checks that the shipped town layout loads and that damaged copies of it are refused with a
 * telling message. Each case overwrites one value in a fresh copy of the shipped file, so a
 * refusal can come from that change alone.
 */
#include "town/layout/town_plan.h"
#include "support/run_test.h"

namespace tavrin {
namespace {

using TownPlanTest = RunTest;

TEST_F(TownPlanTest, RefusesContentThatWouldCrashOrPileUp) {
  const GameAreasDatabase database;
  const nlohmann::json shipped = LoadTuning("town_layout").Raw();
  const auto load = [&database](const nlohmann::json& file) {
    const TownPlan plan(JsonField(file, "layout"), database);
  };
  EXPECT_NO_THROW(load(shipped));

  // `pointer` is a JSON pointer to the value replaced, and `complaint` a part of the expected
  // message. Giving building 3 the goal \"Goal1\", for instance, must end in \"exactly one
  // building\".
  const struct {
    const char* pointer;
    nlohmann::json value;
    const char* complaint;
  } cases[] = {
      {"/areas", nlohmann::json::object(), "Area1"},
      {"/areas/Area1/width", 0, "width"},
      {"/areas/Area1/buildings/3/goal", "Goal1", "exactly one building"},
      {"/areas/Area1/buildings/0/name", "castle", "no picture town/buildings/castle"},
      {"/areas/Area1/buildings/6/parts/0/motion", "Still", "hour hand"},
      {"/areas/Area1/traffic/0/speed/0", 0, "speed"},
      {"/areas/Area1/traffic/0/distance", 0, "distance"},
      {"/areas/Area1/traffic/0/stages/0/delay/0", 0, "delay"},
      {"/areas/Area1/traffic/0/stages/0/travellers/0", "dragon", "no such traveller"},
  };
  for (const auto& [pointer, value, complaint] : cases) {
    nlohmann::json file = shipped;
    file[nlohmann::json::json_pointer(pointer)] = value;
    EXPECT_THAT([&] { load(file); }, testing::ThrowsMessage<DataError>(testing::HasSubstr(complaint))) << pointer;
  }
}

}  // namespace

}  // namespace tavrin
