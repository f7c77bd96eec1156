#include "engine/render/occlusion.h"

#include <gtest/gtest.h>

namespace tavrin {
namespace {

/// Block by block, from the pixels of each.
std::uint8_t PlainCellBlocks(int side, int from, int to, bool inside) {
  std::uint8_t blocks = 0;
  for (int b = 0; b < 8; ++b) {
    const int first = b * side / 8;
    const int end = (b + 1) * side / 8;
    if (inside ? from <= first && end <= to : from < end && first < to) blocks |= static_cast<std::uint8_t>(1 << b);
  }
  return blocks;
}

TEST(CellBlocksTest, AreThoseInsideOrTouchedPixelByPixelForEverySpanOfCellsWideAndNarrow) {
  // Sides that split into eight equal blocks and those that do not, and spans reaching past either edge of the cell.
  for (const int side : {8, 9, 12, 15, 16, 17, 23, 31}) {
    for (int from = -3; from <= side + 3; ++from) {
      for (int to = from; to <= side + 3; ++to) {
        for (const bool inside : {true, false}) {
          ASSERT_EQ(CellBlocks(side, from, to, inside), PlainCellBlocks(side, from, to, inside))
              << "side " << side << " from " << from << " to " << to << (inside ? " inside" : " touched");
        }
      }
    }
  }
}

}  // namespace
}  // namespace tavrin
