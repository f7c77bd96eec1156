#include "engine/render/still_pricing.h"

#include <gtest/gtest.h>

#include <functional>

#include "engine/render/damage.h"

namespace tavrin {
namespace {

constexpr Vector2Int kSize{400, 400};

std::vector<ComparedShape> Shapes(const std::vector<PixelRect>& bounds) {
  std::vector<ComparedShape> shapes;
  for (const PixelRect& b : bounds) shapes.push_back({.bounds = b});
  return shapes;
}

/// Where the still layer would best end after 40 frames of a picture over all of the screen with what `draw` adds on it
/// in each, each frame compared with the last.
StillPricing::Split PricedAfterFrames(const std::function<void(DrawList&, int frame)>& draw) {
  DrawList list;
  Damage damage;
  std::vector<std::uint64_t> versions;
  std::vector<Damage::Cover> covers;
  for (int frame = 0; frame < 40; ++frame) {
    list.Begin(kSize);
    list.AddQuad({TextureId::Kind::AtlasPage, 0}, {{0, 0}, Vector2(kSize)}, {{0, 0}, {1, 1}}, Color::White());
    draw(list, frame);
    versions.assign(list.Batches().size(), 1);
    covers.assign(list.Batches().size(), {});
    damage.Compare(list.Batches(), versions, covers, kSize, frame > 0, 28);
  }
  return damage.BestSplit();
}

TEST(StillPricingTest, AMoveOfTheEndReachesAsFarAsItsPixelsAllow) {
  // Of 100, 400 and 1600 pixels on the picture; the last reaches beyond it by half.
  const std::vector<ComparedShape> shapes =
      Shapes({PixelRect{{0, 0}, {10, 10}}, PixelRect{{0, 0}, {20, 20}}, PixelRect{{0, 380}, {40, 420}}});
  EXPECT_EQ(StillPricing::AreaBetween(shapes, kSize, 0, 3), 100 + 400 + 800);
  EXPECT_EQ(StillPricing::AreaBetween(shapes, kSize, 1, 2), 400);
  struct Case {
    std::size_t from;
    std::size_t to;
    long long most;
    std::size_t end;
  };
  for (const Case& test : std::vector<Case>{
           {0, 3, 500, 2}, {0, 3, 499, 1}, {0, 3, 99, 1}, {0, 3, 10'000, 3}, {2, 1, 10'000, 1}, {1, 9, 10'000, 3}}) {
    EXPECT_EQ(StillPricing::Toward(shapes, kSize, test.from, test.to, test.most), test.end)
        << test.from << " to " << test.to << " for " << test.most;
  }
}

TEST(StillPricingTest, TheBestEndOfTheStillLayerIsJustBeforeTheShapeThatChanges) {
  // A picture over all of the screen, a few that stand still on it, and one on top of them that moves each frame.
  const StillPricing::Split split = PricedAfterFrames([](DrawList& list, int frame) {
    for (int i = 0; i < 4; ++i) list.AddRect({{90.0f + 30 * i, 190}, {120.0f + 30 * i, 290}}, Color::White());
    list.AddRect({{100.0f + frame, 200}, {180.0f + frame, 280}}, Color::White().WithAlpha(0.5f));
  });
  EXPECT_EQ(split.best, 5);
  EXPECT_GT(split.bestSaving, split.currentSaving);
}

TEST(StillPricingTest, AChangeBeforeTheEndCostsItsOwnPixelsNotAllTheRectangleItFallsIn) {
  // A small shape that moves each frame, under a large one that stands still, over which another moves around it: the
  // two changes lie in one rectangle. Copying in the large one saves drawing it there, and the small one is drawn
  // again on the still picture only around itself.
  const StillPricing::Split split = PricedAfterFrames([](DrawList& list, int frame) {
    const auto step = static_cast<float>(frame % 2);
    list.AddRect({{160.0f + step, 220}, {170.0f + step, 230}}, Color::White().WithAlpha(0.5f));
    list.AddRect({{100, 200}, {300, 350}}, Color::White().WithAlpha(0.5f));
    list.AddRect({{150.0f + 4 * step, 200}, {250.0f + 4 * step, 300}}, Color::White().WithAlpha(0.5f));
  });
  EXPECT_EQ(split.best, 3);
}

TEST(StillPricingTest, TheSavingOfHoldingAShapeBuildsUpAsShapesComeAndGoBeforeIt) {
  // As where a trail's sparks under a dimmer that stands still change in number: before a shape over all of the screen
  // that stands still, small ones drawn anew in each frame, as many as `sparks` gives, and one over it that moves. The
  // end is best just after the large one, in each frame's order, and the saving of it builds up as where the sparks
  // are as many in each frame.
  const auto priced = [](const std::function<int(int frame)>& sparks) {
    return PricedAfterFrames([&](DrawList& list, int frame) {
      for (int i = 0; i < sparks(frame); ++i) {
        const float x = 20.0f + 40 * i + static_cast<float>(frame % 5);
        list.AddRect({{x, 300}, {x + 6, 306}}, Color::White().WithAlpha(0.5f));
      }
      list.AddRect({{0, 0}, Vector2(kSize)}, Color::Black().WithAlpha(0.5f));
      list.AddRect({{100.0f + frame, 100}, {160.0f + frame, 160}}, Color::White());
    });
  };
  const StillPricing::Split steady = priced([](int) { return 2; });
  ASSERT_EQ(steady.best, 4);
  struct Case {
    const char* what;
    std::function<int(int frame)> sparks;
  };
  for (const Case& test : std::vector<Case>{{"one to three in turn", [](int frame) { return 1 + frame % 3; }},
                                            {"one more in each frame", [](int frame) { return 1 + frame / 4; }},
                                            {"one fewer in each frame", [](int frame) { return 10 - frame / 4; }}}) {
    SCOPED_TRACE(test.what);
    const StillPricing::Split split = priced(test.sparks);
    EXPECT_EQ(split.best, static_cast<std::size_t>(test.sparks(39) + 2));
    EXPECT_GT(split.bestSaving, 0.9 * steady.bestSaving);
  }
}

}  // namespace
}  // namespace tavrin
