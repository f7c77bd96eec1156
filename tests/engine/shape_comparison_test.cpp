#include "engine/render/shape_comparison.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace tavrin {
namespace {

constexpr Vector2Int kSize{200, 200};

/// Plain quads, named by a letter, at a place given by a number each.
struct Drawn {
  char name;
  float x;
};

class ShapeComparisonTest : public testing::Test {
 protected:
  void Frame(const std::vector<Drawn>& quads, std::uint64_t version = 1) {
    list.Begin(kSize);
    for (const Drawn& quad : quads) {
      const Color color = Color::Hex(0x102030 + static_cast<std::uint32_t>(quad.name));
      list.AddRect({{quad.x, 10}, {quad.x + 30, 40}}, color);
    }
    versions.assign(list.Batches().size(), version);
    comparison.Advance();
    comparison.Describe(list.Batches(), versions);
    comparison.Match();
  }
  std::vector<bool> Unchanged() const {
    std::vector<bool> result;
    for (std::size_t s = 0; s < comparison.Shapes().size(); ++s) result.push_back(comparison.Unchanged(s));
    return result;
  }
  std::vector<bool> Gone() const {
    std::vector<bool> result;
    for (std::size_t s = 0; s < comparison.LastShapes().size(); ++s) result.push_back(comparison.Gone(s));
    return result;
  }

  DrawList list;
  std::vector<std::uint64_t> versions;
  ShapeComparison comparison;
};

TEST_F(ShapeComparisonTest, OnlyShapesDrawnAlikeAndInTheSameOrderAreUnchanged) {
  struct Case {
    const char* what;
    std::vector<Drawn> before;
    std::vector<Drawn> after;
    std::vector<bool> unchanged;
    std::vector<bool> gone;
  };
  const std::vector<Case> cases{
      {"the same", {{'a', 0}, {'b', 50}}, {{'a', 0}, {'b', 50}}, {true, true}, {false, false}},
      {"one moved", {{'a', 0}, {'b', 50}}, {{'a', 0}, {'b', 51}}, {true, false}, {false, true}},
      {"one gone", {{'a', 0}, {'b', 50}, {'c', 100}}, {{'a', 0}, {'c', 100}}, {true, true}, {false, true, false}},
      {"one new", {{'a', 0}}, {{'a', 0}, {'b', 50}}, {true, false}, {false}},
      // Of two that swap places in the order, the longest run that keeps it stays: one of them.
      {"two swapped",
       {{'a', 0}, {'b', 10}, {'c', 100}},
       {{'b', 10}, {'a', 0}, {'c', 100}},
       {false, true, true},
       {false, true, false}},
      // Copies alike pair in their order, the first with the first.
      {"a copy added", {{'a', 0}}, {{'a', 0}, {'a', 0}}, {true, false}, {false}},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.what);
    Frame(test.before);
    Frame(test.after);
    EXPECT_EQ(Unchanged(), test.unchanged);
    EXPECT_EQ(Gone(), test.gone);
  }
}

TEST_F(ShapeComparisonTest, APlaceInTheOrderGoesWithTheShapeAtItAsShapesComeAndGoBeforeIt) {
  // Sparks, each drawn anew in each frame, come and go before 'h'; a place among them goes with the last frame's one by
  // one on from the shape before them, as far as the place of 'h'.
  struct Case {
    const char* what;
    std::vector<Drawn> before;
    std::vector<Drawn> after;
    std::vector<std::size_t> lastPlaces;
    std::vector<std::size_t> places;
  };
  const std::vector<Case> cases{
      {"the same", {{'a', 0}, {'b', 50}, {'h', 100}}, {{'a', 0}, {'b', 50}, {'h', 100}}, {0, 1, 2, 3}, {0, 1, 2, 3}},
      {"one changed in its place",
       {{'a', 0}, {'s', 50}, {'h', 100}},
       {{'a', 0}, {'s', 51}, {'h', 100}},
       {0, 1, 2, 3},
       {0, 1, 2, 3}},
      {"a spark more",
       {{'a', 0}, {'s', 50}, {'h', 100}},
       {{'a', 0}, {'s', 51}, {'s', 52}, {'h', 100}},
       {0, 1, 2, 2, 3},
       {0, 1, 3, 4}},
      {"a spark fewer",
       {{'a', 0}, {'s', 50}, {'s', 52}, {'h', 100}},
       {{'a', 0}, {'s', 51}, {'h', 100}},
       {0, 1, 3, 4},
       {0, 1, 2, 2, 3}},
      {"sparks first, and one after the last that stays",
       {{'s', 50}, {'h', 100}},
       {{'s', 51}, {'s', 52}, {'s', 53}, {'h', 100}, {'s', 54}},
       {0, 1, 1, 1, 2, 2},
       {0, 3, 5}},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.what);
    Frame(test.before);
    Frame(test.after);
    std::vector<std::size_t> lastPlaces;
    for (std::size_t p = 0; p <= comparison.Shapes().size(); ++p) lastPlaces.push_back(comparison.LastPlaceOf(p));
    std::vector<std::size_t> places;
    for (std::size_t p = 0; p <= comparison.LastShapes().size(); ++p) places.push_back(comparison.PlaceOfLast(p));
    EXPECT_EQ(lastPlaces, test.lastPlaces);
    EXPECT_EQ(places, test.places);
  }
}

TEST_F(ShapeComparisonTest, ANewVersionOfTheTextureChangesEveryShapeOfIt) {
  Frame({{'a', 0}, {'b', 50}});
  Frame({{'a', 0}, {'b', 50}}, 2);
  EXPECT_EQ(Unchanged(), (std::vector<bool>{false, false}));
}

TEST_F(ShapeComparisonTest, TheBoundsAreTheWholePixelsAroundTheCorners) {
  list.Begin(kSize);
  // The list's world runs up from the bottom left.
  list.AddRect({{10.25f, 150.5f}, {20.75f, 170}}, Color::White());
  versions.assign(1, 1);
  comparison.Describe(list.Batches(), versions);
  ASSERT_EQ(comparison.Shapes().size(), 1);
  EXPECT_EQ(comparison.Shapes()[0].bounds, (PixelRect{{10, 30}, {21, 50}}));
}

TEST_F(ShapeComparisonTest, TheFirstShapesTakenFromAnotherComparisonOfTheFramePairAsThoseDescribedAgain) {
  // Shapes of the same colour, some of which swap places, so that both the order by hash and the pairing matter.
  const std::vector<Drawn> before{{'a', 0}, {'b', 40}, {'a', 80}, {'c', 120}, {'b', 160}};
  const std::vector<Drawn> after{{'b', 40}, {'a', 0}, {'a', 80}, {'c', 121}, {'b', 160}};
  for (const std::size_t end : {std::size_t{0}, std::size_t{2}, std::size_t{4}, std::size_t{5}, SIZE_MAX}) {
    ShapeComparison described;
    ShapeComparison taken;
    for (const std::vector<Drawn>* quads : {&before, &after}) {
      Frame(*quads);
      described.Advance();
      described.Describe(list.Batches(), versions, end);
      described.Match();
      taken.Advance();
      ASSERT_TRUE(comparison.Holds(end));
      taken.DescribeFirst(comparison, end);
      taken.Match();
    }
    ASSERT_EQ(taken.Shapes().size(), described.Shapes().size()) << end;
    for (std::size_t s = 0; s < described.Shapes().size(); ++s) {
      EXPECT_EQ(taken.Shapes()[s].hash, described.Shapes()[s].hash) << end << ", " << s;
      EXPECT_EQ(taken.PartnerOf(s), described.PartnerOf(s)) << end << ", " << s;
    }
    for (std::size_t place = 0; place <= described.Shapes().size(); ++place)
      EXPECT_EQ(taken.LastPlaceOf(place), described.LastPlaceOf(place)) << end << ", " << place;
  }
}

}  // namespace
}  // namespace tavrin
