#include "engine/render/redraw_plan.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/render/solid_parts.h"

namespace tavrin {
namespace {

constexpr Vector2Int kSize{400, 400};

/// The plan for one rectangle of a frame of plain quads, in pixels from the top left, with those before `copiedBefore`
/// copied in.
class RedrawPlanTest : public testing::Test {
 protected:
  void Plan(const std::vector<std::pair<Rect, Color>>& quads, const PixelRect& rect, std::size_t copiedBefore) {
    list.Begin(kSize);
    for (const auto& [q, color] : quads)
      list.AddRect({{q.min.x, kSize.y - q.max.y}, {q.max.x, kSize.y - q.min.y}}, color);
    versions.assign(list.Batches().size(), 1);
    covers.assign(list.Batches().size(), {.plain = true});
    comparison.Describe(list.Batches(), versions);
    rects = {rect};
    parts.Begin(list.Batches(), covers, comparison.Shapes(), nullptr);
    occlusion.FindSolids(parts, comparison.Shapes(), rects, CellGrid::Over(kSize));
    occlusion.Measure(comparison.Shapes(), rects);
    const DrawnShapes drawn{comparison.Shapes(), &occlusion, copiedBefore};
    plan.Note(drawn, rects, list.Batches().size());
    plan.GatherIndices(list.Batches(), drawn, rects);
    plan.SplitCopies(drawn, rects, DrawCosts{});
  }
  /// How many of the copies and clears hold the pixel.
  int CopiedAt(int x, int y) const { return Count(plan.Copies(), x, y); }
  int ClearedAt(int x, int y) const { return Count(plan.Clears(), x, y); }
  static int Count(std::span<const PixelRect> parts, int x, int y) {
    return static_cast<int>(
        std::ranges::count_if(parts, [&](const PixelRect& r) { return r.Overlaps({{x, y}, {x + 1, y + 1}}); }));
  }

  DrawList list;
  std::vector<std::uint64_t> versions;
  std::vector<BatchCover> covers;
  std::vector<PixelRect> rects;
  ShapeComparison comparison;
  SolidParts parts;
  Occlusion occlusion;
  RedrawPlan plan;
};

TEST_F(RedrawPlanTest, EachPixelIsCopiedOrClearedOnceButWhereASolidShapeDrawnAfterTheCopyHidesIt) {
  const Color faint = Color::White().WithAlpha(0.5f);
  const Color solid = Color::Hex(0x336699);
  const PixelRect rect{{0, 0}, {400, 400}};
  // The first two are copied in; the large solid one after them hides the middle, which saves more than the pieces
  // around it cost.
  Plan({{{{0, 0}, {120, 400}}, faint}, {{{10, 10}, {20, 20}}, faint}, {{{50, 50}, {350, 350}}, solid}}, rect, 2);
  for (int y = 0; y < 400; y += 3) {
    for (int x = 0; x < 400; x += 3) {
      const bool hidden = x >= 50 && x < 350 && y >= 50 && y < 350;
      ASSERT_EQ(CopiedAt(x, y), !hidden && x < 120) << x << ", " << y;
      ASSERT_EQ(ClearedAt(x, y), !hidden && x >= 120) << x << ", " << y;
    }
  }
  // The copied ones are not drawn; the third is, all of its two triangles.
  EXPECT_EQ(plan.InRect(0, 0).size(), 6);
  EXPECT_EQ(plan.DrawCalls(rects), 3) << "The copy, the clear beside it, and the batch";
}

TEST_F(RedrawPlanTest, SolidStripsSideBySideAreLeftOutTogetherWhereNoneAlonePaysForTheHole) {
  const Color faint = Color::White().WithAlpha(0.5f);
  const Color solid = Color::Hex(0x336699);
  const PixelRect rect{{0, 0}, {400, 400}};
  // Strips of 6,000 pixels, each less than the three more pieces that a hole cuts cost, as a panel's slices.
  const auto strips = [&](float shift) {
    Plan({{{{0, 0}, {400, 400}}, faint},
          {{{50, 50}, {350, 70}}, solid},
          {{{50 + shift, 70}, {350 + shift, 90}}, solid},
          {{{50, 90}, {350, 110}}, solid}},
         rect, 1);
  };
  strips(0);
  for (int y = 0; y < 400; y += 3) {
    for (int x = 0; x < 400; x += 3) {
      const bool hidden = x >= 50 && x < 350 && y >= 50 && y < 110;
      ASSERT_EQ(CopiedAt(x, y), hidden ? 0 : 1) << x << ", " << y;
    }
  }
  EXPECT_THAT(plan.Clears(), testing::IsEmpty());
  // Where one is out of line, the three make up no rectangle, and all is copied.
  strips(4);
  EXPECT_THAT(plan.Copies(), testing::ElementsAre(rect));
}

TEST_F(RedrawPlanTest, AShapeThatASolidOneDrawnAfterItHidesIsNotDrawn) {
  const Color faint = Color::White().WithAlpha(0.5f);
  const Color solid = Color::Hex(0x336699);
  const PixelRect rect{{0, 0}, {100, 100}};
  Plan({{{{10, 10}, {30, 30}}, faint}, {{{0, 0}, {100, 100}}, solid}, {{{40, 40}, {50, 50}}, faint}}, rect, 0);
  // One batch of three shapes; only the last two are drawn.
  ASSERT_EQ(list.Batches().size(), 1);
  EXPECT_THAT(plan.InRect(0, 0), testing::ElementsAreArray(std::span(list.Batches()[0].indices).subspan(6)));
  EXPECT_THAT(plan.Clears(), testing::IsEmpty()) << "The solid one covers all of it";
}

}  // namespace
}  // namespace tavrin
