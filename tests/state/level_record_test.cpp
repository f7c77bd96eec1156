/*
 * Takes a level that uses each optional feature through its JSON and asset forms, then breaks it
 * one field at a time to check the fault that is reported. Reading goes from JSON through
 * JsonField to a RatedLevel, and from there into a LevelSave or a LevelBatch. The JSON route
 * throws a DataError, while an asset reports a bad level on the console and hands back null.
 */
#include "state/levels/level_containers.h"
#include "state/levels/level_json.h"
#include "support/run_test.h"

namespace tavrin {
namespace {

using LevelRecord = RunTest;
using nlohmann::json;
using testing::HasSubstr;
using testing::ThrowsMessage;

// The path visits all six cells of a board three wide and two high and leaves upwards from (2,1).
// The four dots are as many as its train has room for, so a fifth is one too many.
const json kEveryField = json::parse(R"({"difficulty": 12,
  "ribbons": [{"color": 1, "start": "Down", "exit": "Up", "points": [[0,0],[0,1],[1,1],[1,0],[2,0],[2,1]]}],
  "blocks": [[0,0],[1,0],[2,0],[0,1],[1,1],[2,1]],
  "walls": [{"cell": [1,0], "sides": ["Down", "Left"]}],
  "coloredWalls": [{"cell": [1,1], "sides": ["Right"], "color": 2}],
  "coloredDots": [{"cell": [0,1], "color": 1}, {"cell": [1,1], "color": 1}, {"cell": [1,0], "color": 1}, {"cell": [2,0], "color": 1}],
  "coloredBlocks": [{"cell": [1,0], "color": 3}],
  "connectedDots": [[[0,1],[2,1]]],
  "doors": [{"cell": [1,0], "side": "Right"}],
  "swivelWalls": [{"cell": [1,0], "orientation": "Vertical"}],
  "pressurePlates": [{"cell": [1,0], "target": [2,1]}]})");

RatedLevel Read(const json& text) { return JsonField(text, "level").As<RatedLevel>(); }

TEST_F(LevelRecord, EveryFieldSurvivesTheAssetAndTheJsonForm) {
  const RatedLevel source = Read(kEveryField);
  EXPECT_EQ(source.level.Walls()[0].BlockedDirections(), DirectionFlag::Down | DirectionFlag::Left);

  const LevelSave asset = LevelSave::CreateInstance(source.level, source.difficulty);
  const auto record = asset.GetLevelData();
  // Two calls give two records, so a caller does not share its copy with the next one.
  EXPECT_NE(record, asset.GetLevelData());
  EXPECT_EQ(json(RatedLevel{*record, asset.Difficulty()}.ToJson()), kEveryField);
}

TEST_F(LevelRecord, AMalformedLevelIsRefusedWithItsFault) {
  // Positions in the messages are worked out from the broken value: a Left exit from the last
  // point (2,1) lands on (1,1), which is a cell of the board, and a Down door at (1,0) lands on
  // (1,-1), which is not.
  const std::tuple<const char*, const char*, const char*> cases[] = {
      {"/ribbons", "[]", "ribbons: a level needs at least one"},
      {"/ribbons/0/points", "[]", "ribbons[0]: the path is empty"},
      {"/ribbons/0/points/1", "[2,1]", "the path jumps from (0, 0) to (2, 1)"},
      {"/ribbons/0/points/0", "[-2147483648,0]", "is off the board"},
      {"/ribbons/0/exit", R"("Left")", "the exit (1, 1) is on the board"},
      {"/ribbons/0/color", "5", "ribbons[0].color: must be from 1 to 4"},
      {"/ribbons/1", R"({"color": 2, "start": "Right", "exit": "Up", "points": [[2,1]]})",
       "another ribbon has the exit"},
      {"/blocks/6", "[0,0]", "blocks[6]: (0, 0) is listed twice"},
      {"/blocks/6", "[0,90]", "outside the largest board"},
      {"/blocks/6", "[6,6]", "outside the largest board"},
      {"/coloredDots/4", R"({"cell": [2,1], "color": 1})", "coloredDots[4]: a train has room for only 4"},
      {"/coloredDots/0/color", "4", "coloredDots[0]: no ribbon has its colour"},
      {"/walls/0/cell", "[4,4]", "walls[0]: (4, 4) is off the board"},
      {"/doors/0/side", R"("Down")", "doors[0]: (1, -1) is off the board"},
      {"/swivelWalls/0/cell", "[0,0]", "swivelWalls[0]: (-1, 1) is off the board"},
      {"/pressurePlates/0/target", "[3,3]", "pressurePlates[0]"},
      {"/wals", "[]", "wals: is not a known field"},
  };
  for (const auto& [where, value, fault] : cases) {
    json broken = kEveryField;
    // The pointer replaces a value that exists. An index equal to the array's length, such as
    // /blocks/6, appends one, and /wals adds a new key. Starting from a fresh copy keeps the
    // faults of earlier rounds out.
    broken[json::json_pointer(where)] = json::parse(value);
    EXPECT_THAT([&] { Read(broken); }, ThrowsMessage<DataError>(HasSubstr(fault)));
  }

  Level downloaded = Read(kEveryField).level;
  // This level is altered after it was read, so the JSON checks cannot catch the empty path and
  // the asset has to do so when its data is asked for.
  downloaded.ribbons[0].points.clear();
  EXPECT_EQ(LevelSave::CreateInstance(downloaded, 1).GetLevelData(), nullptr);
  EXPECT_THAT(Console::TakeErrors(), testing::ElementsAre(HasSubstr("the path is empty")));
}

TEST_F(LevelRecord, ABatchHoldsRecordsButNoReferences) {
  const std::vector levels(3, Read(kEveryField).level);
  // The level and difficulty lists are matched by position, so three levels with two difficulties
  // are refused.
  EXPECT_THAT([&] { LevelBatch::CreateInstance(levels, {1, 2}); },
              ThrowsMessage<std::invalid_argument>("LevelSave and Difficulty count should be same"));
  const LevelBatch batch = LevelBatch::CreateInstance(levels, {1, 2, 3});
  EXPECT_EQ(batch.CachedLevels(), levels);
  // The batch keeps the levels themselves and has no addresses to refer to, so asking for a
  // reference throws.
  EXPECT_THROW(batch.GetLevelReference(0), std::logic_error);
}

}  // namespace

}  // namespace tavrin
