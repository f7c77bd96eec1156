#include "state/levels/level_sources.h"
#include "support/board_test.h"

namespace tavrin {
namespace {

class ShippedLevelsTest : public BoardTest, public testing::WithParamInterface<const char*> {};

// The level tool proves the levels against its own model of the rules; this holds the real board to the same answers.
TEST_P(ShippedLevelsTest, TheStoredSolutionsClearTheirLevelsByTouch) {
  const auto files = ReadLevelSources(TAVRIN_LEVEL_SOURCES, GetParam());
  ASSERT_FALSE(files.empty());
  for (const LevelSourceFile& file : files) {
    for (std::size_t i = 0; i < file.levels.size(); ++i) {
      BeginLevel(file.levels[i].level);
      Solve();
      EXPECT_TRUE(IsCleared()) << file.name << ", level " << i;
    }
  }
}
INSTANTIATE_TEST_SUITE_P(Folders, ShippedLevelsTest,
                         testing::Values("campaign/packs", "campaign/pools", "infinite", "challenges"));

}  // namespace
}  // namespace tavrin
