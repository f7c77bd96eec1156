#include "engine/render/occlusion.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "support/plain_quads.h"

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

constexpr Vector2Int kSize{400, 400};

/// A frame of plain quads, in pixels from the top left, and where they are solid.
class OcclusionTest : public testing::Test, protected PlainQuadsFrame {
 protected:
  void Frame(const std::vector<std::pair<Rect, Color>>& quads) {
    list.Begin(kSize);
    for (const auto& [q, color] : quads)
      list.AddRect({{q.min.x, kSize.y - q.max.y}, {q.max.x, kSize.y - q.min.y}}, color);
    Compare();
  }
  std::vector<std::uint32_t> Shown(const Occlusion& measured, std::size_t rect) const {
    const std::span<const std::uint32_t> shown = measured.ShownShapes(rect);
    return {shown.begin(), shown.end()};
  }
};

TEST_F(OcclusionTest, TheShapesShownInARectangleAreListedInOrderAndItsPiecesFindThemAsAFreshMeasureDoes) {
  const Color faint = Color::White().WithAlpha(0.5f);
  const Color solid = Color::Hex(0x336699);
  // Under the solid panel on the left, the first shape shows only on the right; the second lies under the panel
  // alone; the last, faint over the panel, shows everywhere it is.
  Frame({{{{0, 0}, {400, 400}}, faint},
         {{{20, 20}, {100, 100}}, faint},
         {{{0, 0}, {200, 400}}, solid},
         {{{150, 150}, {250, 250}}, faint}});
  const std::vector<PixelRect> whole{{{0, 0}, {400, 400}}};
  Occlusion occlusion;
  occlusion.FindSolids(parts, comparison.Shapes(), whole, CellGrid::Over(kSize));
  occlusion.Measure(comparison.Shapes(), whole);
  EXPECT_THAT(Shown(occlusion, 0), testing::ElementsAre(0, 2, 3));
  for (std::uint32_t s = 0; s < 4; ++s) EXPECT_EQ(occlusion.ShowsIn(s, 0), s != 1) << s;

  // Cut in two, as the cuts do: the first piece takes the rectangle's place, the second comes after it.
  const std::vector<PixelRect> pieces{{{0, 0}, {200, 400}}, {{200, 0}, {400, 400}}};
  occlusion.ClearHidden(whole[0]);
  occlusion.Measure(comparison.Shapes(), pieces, 0b11, 0);
  Occlusion fresh;
  fresh.FindSolids(parts, comparison.Shapes(), pieces, CellGrid::Over(kSize));
  fresh.Measure(comparison.Shapes(), pieces);
  for (std::size_t r = 0; r < pieces.size(); ++r) {
    EXPECT_EQ(Shown(occlusion, r), Shown(fresh, r)) << r;
    for (const std::uint32_t s : fresh.ShownShapes(r)) EXPECT_EQ(occlusion.SeenIn(s, r), fresh.SeenIn(s, r)) << r;
  }
  EXPECT_THAT(Shown(fresh, 0), testing::ElementsAre(2, 3));
  EXPECT_THAT(Shown(fresh, 1), testing::ElementsAre(0, 3));
}

TEST_F(OcclusionTest, AShapeKeepsItsSolidPartsWhileItAndItsCoverStayAsTheyWere) {
  const Rect quad{{10, 10}, {50, 30}};
  const Color solid = Color::Hex(0x336699);
  struct Case {
    const char* what;
    Rect next;
    bool plain;
    std::vector<PixelRect> parts;
  };
  const std::vector<Case> cases{
      {"unchanged", quad, true, {{{10, 10}, {50, 30}}}},
      {"moved", {{20, 10}, {60, 30}}, true, {{{20, 10}, {60, 30}}}},
      {"its cover no longer solid", quad, false, {}},
  };
  for (const Case& c : cases) {
    Frame({{quad, solid}});
    ASSERT_THAT(parts.Of(0), testing::ElementsAre(PixelRect{{10, 10}, {50, 30}})) << c.what;
    list.Begin(kSize);
    list.AddRect({{c.next.min.x, kSize.y - c.next.max.y}, {c.next.max.x, kSize.y - c.next.min.y}}, solid);
    covers.assign(1, {.plain = c.plain});
    comparison.Advance();
    comparison.Describe(list.Batches(), versions);
    comparison.Match();
    parts.Begin(list.Batches(), covers, comparison.Shapes(), &comparison);
    EXPECT_THAT(parts.Of(0), testing::ElementsAreArray(c.parts)) << c.what;
  }
}

}  // namespace
}  // namespace tavrin
