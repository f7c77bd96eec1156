#include "engine/render/damage.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>

namespace tavrin {
namespace {

constexpr Vector2Int kSize{400, 400};

struct Quad {
  /// None for a plain colour.
  int page = 0;
  /// In pixels from the top left.
  Rect rect;
  Color color = Color::White();
  /// What it is cut to, if anything.
  std::optional<Rect> clip;
};

/// Frames of quads on a 400x400 target, each compared with the one before.
class DamageTest : public testing::Test {
 protected:
  DamageTest() { Frame({}); }

  void Frame(const std::vector<Quad>& quads, std::uint64_t versionOfPageOne = 1, bool kept = true,
             DamageLayers layers = {}) {
    list.Begin(kSize);
    // The list's world runs up from the bottom left.
    const auto world = [](const Rect& rect) {
      return Rect{{rect.min.x, kSize.y - rect.max.y}, {rect.max.x, kSize.y - rect.min.y}};
    };
    for (const Quad& quad : quads) {
      const TextureId texture = quad.page < 0 ? TextureId() : TextureId{TextureId::Kind::AtlasPage, quad.page};
      if (quad.clip) list.PushClip(world(*quad.clip));
      list.AddQuad(texture, world(quad.rect), {{0, 0}, {1, 1}}, quad.color);
      if (quad.clip) list.PopClip();
    }
    versions.clear();
    covers.clear();
    for (const Batch& batch : list.Batches()) {
      versions.push_back(batch.texture.index == 1 ? versionOfPageOne : 1);
      covers.push_back(
          {batch.texture == TextureId(), batch.texture.index == 1 ? solidsOfPageOne : std::span<const SolidPicture>()});
    }
    damage.Compare(list.Batches(), versions, covers, kSize, kept, 28, layers);
  }

  /// Whether the rectangles to draw again cover every pixel of `rect`, or touch none of it.
  bool Covers(const Rect& rect) const {
    for (int y = static_cast<int>(rect.min.y); y < rect.max.y; ++y) {
      for (int x = static_cast<int>(rect.min.x); x < rect.max.x; ++x) {
        if (std::ranges::none_of(damage.Rects(),
                                 [&](const PixelRect& r) { return r.Overlaps({{x, y}, {x + 1, y + 1}}); }))
          return false;
      }
    }
    return true;
  }
  bool Touches(const Rect& rect) const {
    const PixelRect pixels{glm::ivec2(glm::floor(rect.min)), glm::ivec2(glm::ceil(rect.max))};
    return std::ranges::any_of(damage.Rects(), [&](const PixelRect& r) { return r.Overlaps(pixels); });
  }

  DrawList list;
  Damage damage;
  std::vector<std::uint64_t> versions;
  std::vector<Damage::Cover> covers;
  std::span<const SolidPicture> solidsOfPageOne;
};

const Rect kStill{{300, 300}, {380, 380}};
const Rect kLeft{{10, 10}, {60, 60}};
const Rect kMoved{{14.5f, 12.25f}, {64.5f, 62.25f}};

TEST_F(DamageTest, AFrameLikeTheLastDrawsNothingAndOneWithoutTheLastPictureDrawsAll) {
  damage = {};
  Frame({{0, kLeft}, {1, kStill}});
  EXPECT_TRUE(damage.IsWhole()) << "The first frame";
  Frame({{0, kLeft}, {1, kStill}});
  EXPECT_FALSE(damage.IsWhole());
  EXPECT_THAT(damage.Rects(), testing::IsEmpty());
  EXPECT_EQ(damage.Share(), 0);

  Frame({{0, kLeft}, {1, kStill}}, 1, false);
  EXPECT_TRUE(damage.IsWhole());
  EXPECT_EQ(damage.Share(), 1);
}

TEST_F(DamageTest, TheShareOfThePictureUnderUnchangedShapesIsKnownOnlyWhereTheLastFrameWasCompared) {
  const Rect big{{0, 0}, {300, 100}};
  Frame({{0, kLeft}, {1, big}});
  // The big quad unchanged, the small one moved; then both replaced; then a frame with no last one to compare with.
  Frame({{0, kMoved}, {1, big}});
  EXPECT_DOUBLE_EQ(damage.UnchangedShare(), 30000.0 / (30000 + 51 * 51));
  // Of the shapes before a place alone: here the moved one, drawn before the big one.
  EXPECT_EQ(damage.UnchangedShare(1), 0);
  EXPECT_EQ(damage.UnchangedShare(0), 1);
  Frame({{0, kStill}, {1, kLeft}});
  EXPECT_EQ(damage.UnchangedShare(), 0);
  Frame({{0, kStill}, {1, kLeft}}, 1, false);
  EXPECT_EQ(damage.UnchangedShare(), 1);
  Frame({{0, kStill}, {1, kLeft}});
  EXPECT_EQ(damage.UnchangedShare(), 1);
  damage.Adopt(list.Batches(), versions, 1);
  EXPECT_EQ(damage.UnchangedShare(), 1);
}

TEST_F(DamageTest, WhatChangesIsDrawnAgainWhereItWasAndWhereItIsAndNowhereElse) {
  struct Case {
    const char* what;
    std::vector<Quad> before;
    std::vector<Quad> after;
    std::vector<Rect> covered;
    std::uint64_t versionAfter = 1;
  };
  const std::vector<Case> cases{
      {"a move", {{0, kLeft}, {1, kStill}}, {{0, kMoved}, {1, kStill}}, {kLeft, kMoved}},
      {"a colour", {{0, kLeft}, {1, kStill}}, {{0, kLeft, Color::Hex(0xFF0000)}, {1, kStill}}, {kLeft}},
      {"one that goes", {{0, kLeft}, {1, kStill}}, {{1, kStill}}, {kLeft}},
      {"one that comes", {{1, kStill}}, {{0, kLeft}, {1, kStill}}, {kLeft}},
      {"one of two alike that goes", {{0, kLeft}, {0, kLeft}, {1, kStill}}, {{0, kLeft}, {1, kStill}}, {kLeft}},
      {"two that change places in the order",
       {{0, kLeft}, {2, kMoved}, {1, kStill}},
       {{2, kMoved}, {0, kLeft}, {1, kStill}},
       {kLeft.Intersection(kMoved)}},
      {"a texture whose pixels change", {{0, kLeft}, {1, kMoved}}, {{0, kLeft}, {1, kMoved}}, {kMoved}, 2},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.what);
    Frame({});
    Frame(test.before);
    Frame(test.after, test.versionAfter);
    ASSERT_FALSE(damage.IsWhole());
    for (const Rect& rect : test.covered) EXPECT_TRUE(Covers(rect));
    EXPECT_FALSE(Touches(kStill));
    EXPECT_LT(damage.Share(), 0.1);
  }

  // A shape whose edges lie between pixels is drawn again in its own pixels alone, not in the cells around them.
  const Rect onWholePixels{{16, 24}, {56, 48}};
  Frame({});
  Frame({{0, onWholePixels}});
  Frame({{0, onWholePixels, Color::Hex(0xFF0000)}});
  EXPECT_THAT(damage.Rects(), testing::ElementsAre(PixelRect{{16, 24}, {56, 48}}));
}

TEST_F(DamageTest, ChangesFarApartAreDrawnApartAndScatteredOnesAsAWhole) {
  const Rect top{{20, 20}, {40, 40}};
  const Rect bottom{{350, 350}, {370, 370}};
  Frame({{0, top}, {1, kStill}, {0, bottom}});
  Frame({{0, top, Color::Hex(0x00FF00)}, {1, kStill}, {0, bottom, Color::Hex(0x00FF00)}});
  EXPECT_EQ(damage.Rects().size(), 2);
  EXPECT_TRUE(Covers(top) && Covers(bottom));
  EXPECT_LT(damage.Share(), 0.02);

  // Each change to one of a hundred specks, far apart: more than a few rectangles would take.
  std::vector<Quad> specks;
  for (int i = 0; i < 100; ++i) {
    const Vector2 corner(static_cast<float>(i % 10 * 40), static_cast<float>(i / 10 * 40));
    specks.push_back({0, {corner, corner + Vector2(4)}});
  }
  Frame(specks);
  for (Quad& speck : specks) speck.color = Color::Hex(0x0000FF);
  Frame(specks);
  EXPECT_TRUE(damage.IsWhole());
}

TEST_F(DamageTest, TheDrawCallsOfTheRectanglesStayWithinTheirBound) {
  // Twelve pages layered all over, and changes in each corner.
  std::vector<Quad> quads;
  for (int page = 0; page < 12; ++page) quads.push_back({page, {{0, 0}, {400, 400}}});
  const std::vector<Rect> corners{
      {{5, 5}, {25, 25}}, {{375, 5}, {395, 25}}, {{5, 375}, {25, 395}}, {{375, 375}, {395, 395}}};
  for (const Rect& corner : corners) quads.push_back({11, corner});
  Frame(quads);
  for (std::size_t i = 12; i < quads.size(); ++i) quads[i].color = Color::Hex(0xFF00FF);
  Frame(quads);
  ASSERT_FALSE(damage.IsWhole());
  // One clears the rectangles.
  int drawCalls = 1;
  for (std::size_t r = 0; r < damage.Rects().size(); ++r) {
    for (std::size_t b = 0; b < list.Batches().size(); ++b) drawCalls += damage.InRect(r, b).empty() ? 0 : 1;
  }
  EXPECT_LE(drawCalls, 28);
  for (const Rect& corner : corners) EXPECT_TRUE(Covers(corner));
  // Each pixel is drawn once.
  for (std::size_t a = 0; a < damage.Rects().size(); ++a) {
    for (std::size_t b = a + 1; b < damage.Rects().size(); ++b)
      EXPECT_FALSE(damage.Rects()[a].Overlaps(damage.Rects()[b]));
  }
}

TEST_F(DamageTest, AShapeIsLeftOutWhereSolidOnesDrawnAfterItHideIt) {
  // A quad of page 0 under one that changes, which is of page 1 or of a plain colour.
  const Rect under{{100, 100}, {140, 140}};
  // Off the pixel grid, as a picture that moves is.
  const Rect over{{96, 96.0274f}, {160, 160}};
  const std::vector<SolidPicture> solid{{{{0, 0}, {1, 1}}, {{{0, 0}, {1, 1}}}}};
  const std::vector<SolidPicture> solidOnTheLeft{{{{0, 0}, {1, 1}}, {{{0, 0}, {0.5f, 1}}}}};
  // Solid in two parts that overlap by two pixels inside a row of cells, which neither hides on its own.
  const std::vector<SolidPicture> solidInTwo{{{{0, 0}, {1, 1}}, {{{0, 0}, {1, 0.578f}}, {{0, 0.547f}, {1, 1}}}}};
  struct Case {
    const char* what;
    int page;
    std::span<const SolidPicture> solids;
    Color color = Color::White();
    bool hidden;
    std::optional<Rect> clip{};
  };
  const std::vector<Case> cases{
      {"a solid picture", 1, solid, Color::White(), true},
      // Cutting moves each new corner by its own rounding.
      {"a solid picture cut to a clip", 1, solid, Color::White(), true, Rect{{0, 0}, {400, 150.0142f}}},
      {"a solid picture cut to a clip that reaches into what it hides", 1, solid, Color::White(), false,
       Rect{{0, 0}, {400, 137.3f}}},
      {"one solid in two parts", 1, solidInTwo, Color::White(), true},
      {"a plain colour", -1, {}, Color::Hex(0x336699), true},
      {"a picture of which nothing is solid", 1, {}, Color::White(), false},
      {"a solid picture drawn translucent", 1, solid, Color::White().WithAlpha(0.99f), false},
      {"a picture solid over only a part of it", 1, solidOnTheLeft, Color::White(), false},
      {"a translucent plain colour", -1, {}, Color::Hex(0x336699).WithAlpha(0.5f), false},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.what);
    solidsOfPageOne = test.solids;
    Frame({});
    Frame({{0, under}, {test.page, over, test.color, test.clip}});
    Frame({{0, under}, {test.page, over, {test.color.r / 2, test.color.g, test.color.b, test.color.a}, test.clip}});
    ASSERT_FALSE(damage.IsWhole());
    ASSERT_THAT(damage.Rects(), testing::Not(testing::IsEmpty()));
    ASSERT_EQ(list.Batches()[0].texture.index, 0);
    bool drawn = false;
    for (std::size_t r = 0; r < damage.Rects().size(); ++r) drawn |= !damage.InRect(r, 0).empty();
    EXPECT_EQ(drawn, !test.hidden);
    EXPECT_EQ(damage.InRect(0, 1).size(), 6) << "The one on top";
  }
}

TEST_F(DamageTest, AChangeUnderASolidShapeThatStandsStillIsDrawnAgainOnlyWhereItShows) {
  // A quad of page 0 moves, or goes, partly under one of page 1, which covers the left of where it was and is.
  const std::vector<SolidPicture> solid{{{{0, 0}, {1, 1}}, {{{0, 0}, {1, 1}}}}};
  solidsOfPageOne = solid;
  const Rect cover{{0, 0}, {48, 100}};
  const Rect hidden{{10, 16}, {46, 56}};
  const Rect shown{{48, 10}, {64, 62}};
  struct Case {
    const char* what;
    std::vector<Quad> before;
    std::vector<Quad> after;
    bool left;
  };
  const Color faint = Color::White().WithAlpha(0.99f);
  const std::vector<Case> cases{
      {"a solid one over it", {{0, kLeft}, {1, cover}}, {{0, kMoved}, {1, cover}}, true},
      {"a solid one over where one went", {{0, kLeft}, {1, cover}}, {{1, cover}}, true},
      {"a solid one over where one came", {{1, cover}}, {{0, kMoved}, {1, cover}}, true},
      {"a translucent one over it", {{0, kLeft}, {1, cover, faint}}, {{0, kMoved}, {1, cover, faint}}, false},
      {"a solid one under it", {{1, cover}, {0, kLeft}}, {{1, cover}, {0, kMoved}}, false},
      {"a solid one that changes too",
       {{0, kLeft}, {1, cover}},
       {{0, kMoved}, {1, cover, Color::Hex(0xFF8080)}},
       false},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.what);
    Frame({});
    Frame(test.before);
    Frame(test.after);
    ASSERT_FALSE(damage.IsWhole());
    EXPECT_TRUE(Covers(test.after.size() < test.before.size() ? Rect{{48, 10}, {60, 60}} : shown));
    EXPECT_EQ(Touches(hidden), !test.left);
  }
}

TEST_F(DamageTest, WhereAllChangesARectangleIsCutWhereASolidShapeHidesWhatIsUnderIt) {
  // A picture over all of it, and a solid one over most of that which slides up, as a curtain does, each frame.
  const std::vector<SolidPicture> solid{{{{0, 0}, {1, 1}}, {{{0, 0}, {1, 1}}}}};
  solidsOfPageOne = solid;
  const Rect all{{}, Vector2(kSize)};
  for (int frame = 0; frame < 4; ++frame) {
    const float lift = 100 + 3.5f * static_cast<float>(frame);
    Frame({{0, all, Color::White().WithAlpha(0.5f + 0.1f * static_cast<float>(frame))},
           {1, {{0, -lift}, {400, 400 - lift}}, Color::White(), all}});
  }
  ASSERT_FALSE(damage.IsWhole());
  ASSERT_EQ(list.Batches()[0].texture.index, 0);
  long long under = 0;
  for (std::size_t r = 0; r < damage.Rects().size(); ++r) {
    if (!damage.InRect(r, 0).empty()) under += damage.Rects()[r].Area();
  }
  // What shows of it is 400x110.5 pixels, and a rectangle is cut between cells of 8.
  EXPECT_LE(under, 400 * (111 + 8));
  EXPECT_GE(under, 400 * 110);
}

TEST_F(DamageTest, ChangesAllAroundASolidPanelThatStandsStillLeaveOutWhatItHides) {
  // Rays that turn over all of it, and over them a solid panel from the middle down to the bottom edge, as on a score
  // screen: the changes lie all around the panel, in a rectangle that only two cuts leave it out of.
  const std::vector<SolidPicture> solid{{{{0, 0}, {1, 1}}, {{{0, 0}, {1, 1}}}}};
  solidsOfPageOne = solid;
  const Rect all{{}, Vector2(kSize)};
  const Rect panel{{80, 120}, {320, 400}};
  for (int frame = 0; frame < 4; ++frame) {
    Frame({{0, all}, {2, all, Color::White().WithAlpha(0.5f + 0.1f * static_cast<float>(frame))}, {1, panel}});
  }
  ASSERT_FALSE(damage.IsWhole());
  EXPECT_TRUE(Covers({{0, 0}, {400, 120}}));
  EXPECT_TRUE(Covers({{0, 120}, {80, 400}}));
  EXPECT_TRUE(Covers({{320, 120}, {400, 400}}));
  // All but a cell along its edges.
  EXPECT_FALSE(Touches({{88, 128}, {312, 400}}));
}

TEST_F(DamageTest, TheCopyAndTheClearLeaveOutWhereASolidShapeDrawnAfterTheCopyHidesAll) {
  // A still picture over the left of it, which is copied in, and a quad that changes over where it and the clear meet.
  const Rect left{{0, 0}, {200, 400}};
  const Rect over{{120, 100}, {300, 260}};
  const std::vector<SolidPicture> solidOnTheLeft{{{{0, 0}, {1, 1}}, {{{0, 0}, {0.5f, 1}}}}};
  solidsOfPageOne = solidOnTheLeft;
  struct Case {
    const char* what;
    int page;
    Color color;
    std::size_t drawnFrom;
    PixelRect hidden;
    /// The still picture reaches up to this column.
    int copiedTo = 200;
  };
  const std::vector<Case> cases{
      {"a plain colour", -1, Color::Hex(0x336699), 1, {{120, 100}, {300, 260}}},
      {"a picture solid over its left half", 1, Color::White(), 1, {{120, 100}, {210, 260}}},
      {"a translucent plain colour", -1, Color::Hex(0x336699).WithAlpha(0.5f), 1, {}},
      {"a plain colour that is copied in itself", -1, Color::Hex(0x336699), 2, {}, 300},
      {"a plain colour where nothing is copied", -1, Color::Hex(0x336699), 0, {{120, 100}, {300, 260}}, 120},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.what);
    const DamageLayers layers{.drawnFrom = test.drawnFrom};
    Frame({}, 1, true, layers);
    Frame({{0, left}, {test.page, over, test.color}}, 1, true, layers);
    Frame({{0, left}, {test.page, over, {test.color.r / 2, test.color.g, test.color.b, test.color.a}}}, 1, true,
          layers);
    ASSERT_THAT(damage.Rects(), testing::ElementsAre(PixelRect{{120, 96}, {304, 264}}));
    // Each pixel of the rectangle but the hidden ones is copied in where the still picture is, and otherwise cleared,
    // once.
    for (int y = 96; y < 264; ++y) {
      for (int x = 120; x < 304; ++x) {
        const PixelRect pixel{{x, y}, {x + 1, y + 1}};
        const auto count = [&](std::span<const PixelRect> parts) {
          return std::ranges::count_if(parts, [&](const PixelRect& part) { return part.Overlaps(pixel); });
        };
        const bool hidden = test.hidden.Overlaps(pixel);
        ASSERT_EQ(count(damage.Copies()), !hidden && x < test.copiedTo) << x << ", " << y;
        ASSERT_EQ(count(damage.Clears()), !hidden && x >= test.copiedTo) << x << ", " << y;
      }
    }
  }
}

TEST_F(DamageTest, ThePixelsDrawnAgainAreCountedAndThoseUnderTheFirstChangeApart) {
  // A quad that moves, or goes, between one under it and one over it: around it all three are drawn again, and what
  // the one under it draws there is what a picture of the shapes before the change would have spared. With the first
  // shape copied in, it is drawn no more, and nothing drawn lies under the change.
  const Rect under{{0, 0}, {200, 200}};
  const Rect over{{0, 0}, {100, 100}};
  const Rect from{{16, 16}, {48, 48}};
  const Rect to{{24, 16}, {56, 48}};
  struct Case {
    const char* what;
    std::vector<Quad> after;
    std::size_t drawnFrom;
    PixelRect rect;
    long long drawn;
    long long underChanges;
  };
  const PixelRect both{{16, 16}, {56, 48}};
  const PixelRect left{{16, 16}, {48, 48}};
  const std::vector<Case> cases{
      {"a move", {{0, under}, {0, to}, {0, over}}, 0, both, 1280 + 1024 + 1280, 1280},
      {"a move over a copy", {{0, under}, {0, to}, {0, over}}, 1, both, 1024 + 1280, 0},
      {"one that goes", {{0, under}, {0, over}}, 0, left, 1024 + 1024, 1024},
      {"a change of the first",
       {{0, under, Color::Hex(0xFF0000)}, {0, from}, {0, over}},
       0,
       {{0, 0}, {200, 200}},
       40000 + 1024 + 10000,
       0},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.what);
    Frame({});
    Frame({{0, under}, {0, from}, {0, over}});
    Frame(test.after, 1, true, {.drawnFrom = test.drawnFrom});
    ASSERT_THAT(damage.Rects(), testing::ElementsAre(test.rect));
    EXPECT_EQ(damage.DrawnArea(), test.drawn);
    EXPECT_EQ(damage.AreaUnderChanges(), test.underChanges);
  }
}

}  // namespace
}  // namespace tavrin
