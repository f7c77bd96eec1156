#include "engine/render/damaged_region.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "support/plain_quads.h"

namespace tavrin {
namespace {

constexpr Vector2Int kSize{400, 400};

/// Frames of plain quads, in pixels from the top left, each compared with the one before.
class DamagedRegionTest : public testing::Test, protected PlainQuadsFrame {
 protected:
  DamagedRegionTest() { Frame({}); }

  bool Frame(const std::vector<Rect>& quads, const std::vector<Color>& colors = {}) {
    list.Begin(kSize);
    for (std::size_t i = 0; i < quads.size(); ++i) {
      const Rect& q = quads[i];
      list.AddRect({{q.min.x, kSize.y - q.max.y}, {q.max.x, kSize.y - q.min.y}},
                   i < colors.size() ? colors[i] : Color::White().WithAlpha(0.5f));
    }
    Compare();
    return region.Find(comparison, parts, kSize);
  }

  DamagedRegion region;
};

TEST_F(DamagedRegionTest, EachGroupOfChangedCellsGivesTheRectangleAroundItAndNearOnesMerge) {
  const Rect a{{10, 10}, {30, 30}};
  const Rect b{{300, 300}, {330, 330}};
  struct Case {
    const char* what;
    std::vector<Rect> before;
    std::vector<Rect> after;
    std::vector<PixelRect> rects;
  };
  const std::vector<Case> cases{
      {"nothing changed", {a, b}, {a, b}, {}},
      // Its cells, of 8 pixels, around where it was and where it is.
      {"one moved", {a, b}, {Rect{{12, 10}, {32, 30}}, b}, {PixelRect{{8, 8}, {32, 32}}}},
      {"two far apart came", {}, {a, b}, {PixelRect{{8, 8}, {32, 32}}, PixelRect{{296, 296}, {336, 336}}}},
      {"two near came", {}, {a, Rect{{40, 10}, {60, 30}}}, {PixelRect{{8, 8}, {64, 32}}}},
      // Cells that touch are one group however they are reached: the arms of a U only through its foot, and two bars
      // only at the corners of a cell each.
      {"a U came",
       {},
       {Rect{{10, 10}, {20, 200}}, Rect{{300, 10}, {310, 200}}, Rect{{10, 190}, {310, 200}}},
       {PixelRect{{8, 8}, {312, 200}}}},
      {"bars meeting at a corner came",
       {},
       {Rect{{0, 0}, {100, 8}}, Rect{{104, 8}, {200, 16}}},
       {PixelRect{{0, 0}, {200, 16}}}},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.what);
    Frame(test.before);
    ASSERT_TRUE(Frame(test.after));
    EXPECT_THAT(region.Rects(), testing::UnorderedElementsAreArray(test.rects));
  }
}

TEST_F(DamagedRegionTest, ChangesScatteredAllOverAreNoRegion) {
  std::vector<Rect> dots;
  for (int y = 0; y < 10; ++y) {
    for (int x = 0; x < 10; ++x) dots.push_back({{x * 40.0f, y * 40.0f}, {x * 40.0f + 4, y * 40.0f + 4}});
  }
  EXPECT_FALSE(Frame(dots));
  ASSERT_TRUE(Frame(dots));
  EXPECT_THAT(region.Rects(), testing::IsEmpty());
  EXPECT_FALSE(Frame({})) << "Nor does going";
}

TEST_F(DamagedRegionTest, ACellThatASolidShapeStandingStillCoversAfterTheChangeIsNotMarked) {
  const Rect cover{{0, 0}, {200, 200}};
  const Color solid = Color::Hex(0x336699);
  Frame({{{50, 50}, {60, 60}}, cover}, {Color::White(), solid});
  ASSERT_TRUE(Frame({{{52, 50}, {62, 60}}, cover}, {Color::White(), solid}));
  EXPECT_THAT(region.Rects(), testing::IsEmpty());
  // Under it, one that is drawn after the cover shows.
  Frame({cover, {{50, 50}, {60, 60}}}, {solid, Color::White()});
  ASSERT_TRUE(Frame({cover, {{52, 50}, {62, 60}}}, {solid, Color::White()}));
  EXPECT_THAT(region.Rects(), testing::ElementsAre(PixelRect{{48, 48}, {64, 64}}));
  // One that reaches beyond the picture hides what is under it inside the picture; one wholly beyond it, nothing.
  const Rect beyond{{-300, -300}, {-100, -100}};
  const Rect across{{-100, -100}, {200, 200}};
  Frame({{{50, 50}, {60, 60}}, beyond, across}, {Color::White(), solid, solid});
  ASSERT_TRUE(Frame({{{52, 50}, {62, 60}}, beyond, across}, {Color::White(), solid, solid}));
  EXPECT_THAT(region.Rects(), testing::IsEmpty());
}

TEST_F(DamagedRegionTest, MergingTakesThePairThatAddsTheFewestPixels) {
  region.SetWhole(kSize);
  region.Rects() = {PixelRect{{0, 0}, {10, 10}}, PixelRect{{100, 0}, {110, 10}}, PixelRect{{16, 0}, {20, 10}},
                    PixelRect{{5, 5}, {15, 15}}};
  region.MergeOverlapping();
  EXPECT_THAT(region.Rects(), testing::ElementsAre(PixelRect{{0, 0}, {15, 15}}, PixelRect{{100, 0}, {110, 10}},
                                                   PixelRect{{16, 0}, {20, 10}}));
  region.MergeCheapest();
  EXPECT_THAT(region.Rects(), testing::ElementsAre(PixelRect{{0, 0}, {20, 15}}, PixelRect{{100, 0}, {110, 10}}));
}

}  // namespace
}  // namespace tavrin
