#include "engine/text/glyph_cache.h"

#include <cmath>
#include <functional>
#include <numbers>
#include <set>

#include "engine/text/text_block.h"
#include "support/run_test.h"

namespace tavrin {
namespace {

using TextTest = RunTest;

float WidthOf(std::string_view text) { return TextBlock(text, {}).PreferredSize().x; }

TEST_F(TextTest, WrapsWhereTheScriptAllows) {
  const struct {
    std::string_view text, roomFor;
    std::vector<int> lineStarts;
  } cases[] = {{"one two three", "one two three", {0}},
               {"one two   three", "one two", {0, 10}},
               {"one\ntwo", "one two", {0, 4}},
               {"well-known", "well-kno", {0, 5}},
               {"mmmmm", "mm", {0, 2, 4}},
               {"町を平。ら", "町を平", {0, 2}}};
  for (const auto& [text, roomFor, lineStarts] : cases) {
    TextLayout layout;
    layout.SetText(text, Font::Bold);
    const FittedText& fitted = layout.Fit({.minScale = 1}, {WidthOf(roomFor) + 1, 0});
    std::vector<int> starts;
    for (const FittedText::Line& line : fitted.lines) starts.push_back(fitted.glyphs.at(line.begin).character);
    EXPECT_EQ(starts, lineStarts) << text;
  }
}

TEST_F(TextTest, ShrinksNoMoreThanItMustAndNeverBelowItsLeast) {
  TextBlock block("Stationmaster", {.size = 40});
  const Vector2 size = block.PreferredSize();
  EXPECT_EQ(block.FittedSize(size), 40);
  EXPECT_NEAR(block.FittedSize({size.x * 0.75f, 500}), 30, 0.2f) << "A word shrinks before it is split";
  EXPECT_NEAR(block.FittedSize({size.x, 25}), 25, 0.4f);
  EXPECT_EQ(block.FittedSize({size.x * 0.3f, 25}), 20);

  block.SetText("Go");
  EXPECT_NEAR(block.FittedSize({size.x * 0.3f, 25}), 25, 0.4f);
}

TEST_F(TextTest, AMeasureAskedAgainIsTheSameAsTheFirst) {
  const std::string_view text = "Bring the townsfolk home before the last train";
  const TextStyle style{.size = 40};
  const auto fresh = [&](std::string_view words, const TextStyle& like, float width) {
    return TextBlock(words, like).PreferredSize(width);
  };
  TextBlock block(text, style);
  // More widths than a layout keeps, with fits between them, as nested layouts ask.
  const std::array widths{0.0f, 900.0f, 300.0f, 120.0f, 300.0f, 40.0f, 900.0f};
  for (int round = 0; round < 3; ++round) {
    for (const float width : widths) {
      EXPECT_EQ(block.PreferredSize(width), fresh(text, style, width)) << width;
      block.FittedSize({width, 0});
    }
  }
  block.SetStyle({.size = 20});
  EXPECT_EQ(block.PreferredSize(300), fresh(text, {.size = 20}, 300));
  block.SetText("Home");
  EXPECT_EQ(block.PreferredSize(300), fresh("Home", {.size = 20}, 300));
}

TEST_F(TextTest, OtherScriptsFallBackAndRunTheirOwnWay) {
  std::vector<ShapedGlyph> glyphs;
  Shape(U"aЖ町한ก", Font::ExtraBold, 0, glyphs);
  for (const ShapedGlyph& glyph : glyphs) EXPECT_NE(glyph.index, 0) << "character " << glyph.character;

  glyphs.clear();
  Shape(U"ببب", Font::Bold, 0, glyphs);
  EXPECT_EQ(glyphs.front().character, 2);
  EXPECT_EQ(glyphs.back().character, 0);
  EXPECT_GT(WidthOf("ب") * 3, WidthOf("ببب") * 1.2f) << "Joined letters are narrower";

  EXPECT_EQ(TextBlock("a\xFF\xC3", {}).CharacterCount(), 3);
  EXPECT_EQ(WidthOf(""), 0);
}

TEST_F(TextTest, AThickOutlineLeavesNoHoles) {
  std::vector<ShapedGlyph> glyphs;
  Shape(U"8", Font::ExtraBold, 0, glyphs);
  GlyphCache cache;
  const Rect uv = cache.Get({glyphs[0].face, glyphs[0].index, 400, 64}).uv;
  const Vector2Int middle(uv.Center() * static_cast<float>(GlyphCache::kPageSize));
  for (int y = middle.y - 40; y <= middle.y + 40; ++y) {
    ASSERT_EQ(cache.Pages()[0].coverage.at(y * GlyphCache::kPageSize + middle.x), 255) << "row " << y;
  }
}

TEST_F(TextTest, AGlyphPageGrowsWithItsShelvesAndKeepsWhatItHeld) {
  std::vector<ShapedGlyph> glyphs;
  Shape(U"8", Font::ExtraBold, 0, glyphs);
  GlyphCache cache;
  const auto page = [&]() -> const GlyphCache::Page& { return cache.Pages().front(); };
  const auto texels = [&](const Rect& uv) {
    // Coordinates count in a whole page, whatever part of it is held.
    const Vector2Int low(uv.min * static_cast<float>(GlyphCache::kPageSize));
    const Vector2Int high(uv.max * static_cast<float>(GlyphCache::kPageSize));
    std::vector<std::uint8_t> held;
    for (int y = high.y; y < low.y; ++y) {
      for (int x = low.x; x < high.x; ++x) held.push_back(page().coverage.at(y * GlyphCache::kPageSize + x));
    }
    return held;
  };
  const Rect first = cache.Get({glyphs[0].face, glyphs[0].index, 160, 0}).uv;
  const std::vector<std::uint8_t> before = texels(first);
  ASSERT_EQ(page().height, GlyphCache::kSmallestHeight);

  // Each size is a glyph of its own, on shelves further and further down.
  for (int steps = 200; steps < 1200 && cache.Pages().size() == 1; steps += 40) {
    cache.Get({glyphs[0].face, glyphs[0].index, steps, 0});
    const int height = page().height;
    const int bottom = page().shelves.back().top + page().shelves.back().height;
    ASSERT_TRUE(height >= bottom && (height < 2 * bottom || height == GlyphCache::kSmallestHeight)) << height;
    ASSERT_EQ(height & (height - 1), 0) << height;
    ASSERT_EQ(page().coverage.size(), static_cast<std::size_t>(GlyphCache::kPageSize) * std::min(bottom + 1, height));
  }
  EXPECT_EQ(page().height, GlyphCache::kPageSize);
  EXPECT_EQ(cache.Get({glyphs[0].face, glyphs[0].index, 160, 0}).uv, first);
  EXPECT_EQ(texels(first), before);
}

TEST_F(TextTest, GlyphsLongUnusedAreLetGoOnceTheRestFitOnFewerRows) {
  std::vector<ShapedGlyph> glyphs;
  Shape(U"8", Font::ExtraBold, 0, glyphs);
  const auto key = [&](int steps) { return GlyphKey{glyphs[0].face, glyphs[0].index, steps, 0}; };
  const auto heldRows = [](GlyphCache& cache) {
    int rows = 0;
    for (const GlyphCache::Page& page : cache.Pages()) rows += page.height;
    return rows;
  };
  // A small one, drawn in every frame, and many sizes of it, that fill a page.
  constexpr int kSizes = 12;
  const auto filled = [&](GlyphCache& cache) {
    cache.Get(key(40));
    for (int i = 0; i < kSizes; ++i) cache.Get(key(200 + 40 * i));
    EXPECT_EQ(cache.Pages().size(), 1);
    EXPECT_GT(heldRows(cache), 4 * GlyphCache::kSmallestHeight);
  };
  const auto frames = [&](GlyphCache& cache, std::int64_t count, const std::function<void()>& draw) {
    for (std::int64_t i = 0; i < count; ++i) {
      Frames();
      draw();
      cache.Trim();
    }
  };
  // Of the run's real time, at 60 frames a second.
  constexpr auto kFramesToKeepUnused = static_cast<std::int64_t>(GlyphCache::kSecondsToKeepUnused * 60);

  const auto texels = [](GlyphCache& cache, const GlyphImage& image) {
    const GlyphCache::Page& page = cache.Pages().at(image.texture.index);
    const Vector2Int low(image.uv.min * static_cast<float>(GlyphCache::kPageSize));
    const Vector2Int high(image.uv.max * static_cast<float>(GlyphCache::kPageSize));
    std::vector<std::uint8_t> held;
    for (int y = high.y; y < low.y; ++y) {
      for (int x = low.x; x < high.x; ++x) held.push_back(page.coverage.at(y * GlyphCache::kPageSize + x));
    }
    return held;
  };

  // One of the large ones is drawn in every frame, and the rest are let go.
  GlyphCache letGo;
  filled(letGo);
  const GlyphKey shown = key(200 + 40 * (kSizes - 1));
  const GlyphImage before = letGo.Get(shown);
  const std::vector<std::uint8_t> ink = texels(letGo, before);
  frames(letGo, kFramesToKeepUnused - 1, [&] { letGo.Get(shown); });
  EXPECT_GT(heldRows(letGo), 4 * GlyphCache::kSmallestHeight) << "let go too soon";
  frames(letGo, 120, [&] { letGo.Get(shown); });
  // It moves up, with its texels, and the page holds no more rows than it needs.
  const GlyphImage after = letGo.Get(shown);
  EXPECT_NE(after.uv, before.uv);
  EXPECT_EQ(after.bounds, before.bounds);
  EXPECT_EQ(texels(letGo, after), ink);
  EXPECT_LE(heldRows(letGo), 2 * GlyphCache::kSmallestHeight);

  // Kept at a few sizes, each of which took a shelf of its own, they move onto shelves as tall as the tallest of them,
  // with their texels, each in a place of its own.
  GlyphCache shared;
  filled(shared);
  std::vector<GlyphKey> few;
  for (int steps = 100; steps <= 220; steps += 40) few.push_back(key(steps));
  std::vector<std::vector<std::uint8_t>> inks;
  std::set<int> ownShelves;
  for (const GlyphKey& each : few) {
    const GlyphImage& image = shared.Get(each);
    inks.push_back(texels(shared, image));
    ownShelves.insert(static_cast<int>(std::lround((image.uv.min.y - image.uv.max.y) * GlyphCache::kPageSize)));
  }
  int ownRows = 0;
  for (const int height : ownShelves) ownRows += (height + 7) / 8 * 8;
  ASSERT_EQ(ownShelves.size(), few.size());
  ASSERT_GT(ownRows, GlyphCache::kSmallestHeight);
  frames(shared, kFramesToKeepUnused + 120, [&] {
    for (const GlyphKey& each : few) shared.Get(each);
  });
  EXPECT_EQ(heldRows(shared), GlyphCache::kSmallestHeight);
  std::vector<Rect> places;
  for (std::size_t i = 0; i < few.size(); ++i) {
    const GlyphImage& image = shared.Get(few[i]);
    EXPECT_EQ(texels(shared, image), inks[i]) << i;
    // Texture coordinates run up the page; texels, down it.
    const Rect place{{image.uv.min.x, image.uv.max.y}, {image.uv.max.x, image.uv.min.y}};
    for (const Rect& other : places) EXPECT_FALSE(other.Overlaps(place)) << i;
    places.push_back(place);
  }

  // Where each frame gives its spare time, the look waits for it, and no frame's drawing moves them.
  GlyphCache spared;
  filled(spared);
  bool movedInSpareTime = false;
  for (std::int64_t i = 0; i < kFramesToKeepUnused + 120; ++i) {
    Frames();
    spared.Get(shown);
    const std::uint64_t layout = spared.Pages().at(0).layout;
    spared.Trim();
    ASSERT_EQ(spared.Pages().at(0).layout, layout) << "Moved in the drawing of frame " << i;
    movedInSpareTime |= spared.UseSpareTime(1);
  }
  EXPECT_TRUE(movedInSpareTime);
  EXPECT_EQ(texels(spared, spared.Get(shown)), ink);
  EXPECT_LE(heldRows(spared), 2 * GlyphCache::kSmallestHeight);

  // All of them in use, they stay however long.
  GlyphCache kept;
  filled(kept);
  const int rows = heldRows(kept);
  frames(kept, kFramesToKeepUnused + 120, [&] {
    kept.Get(key(40));
    for (int i = 0; i < kSizes; ++i) kept.Get(key(200 + 40 * i));
  });
  EXPECT_EQ(heldRows(kept), rows);
}

TEST_F(TextTest, PulsingTextIsDrawnFromFewSizesAndSharpOnceItRests) {
  // A label that swells by a twentieth and back each 72 frames, drawn as the frame builder draws: a frame that may not
  // stand as the held motions left it is drawn once more. Gives the texture coordinates of its first glyph.
  TextBlock label("Mission 9", {.size = 72});
  DrawList list;
  const auto frame = [&](float scale) {
    for (bool again = false;; again = true) {
      list.Begin({600, 300}, true, again);
      list.BeginOwner(&label, &label);
      list.SetTransform(Affine{{scale, 0}, {0, scale}, {20, 20}});
      label.Draw(list, {{0, 0}, {400, 100}});
      if (list.Settle() || again) break;
    }
    Frames();
    return list.Batches().back().vertices.front().uv;
  };
  const auto images = [] {
    std::size_t count = 0;
    for (const GlyphCache::Page& page : PerRun<GlyphCache>().Pages()) count += page.drawn.size();
    return count;
  };

  const Vector2 atRest = frame(1);
  const std::size_t oneSize = images();
  for (int pulse = 0; pulse < 3; ++pulse) {
    for (int i = 1; i <= 72; ++i) frame(1 + 0.05f * std::sin(std::numbers::pi_v<float> * static_cast<float>(i) / 72));
  }
  // Its letters at rest, and at most the two sizes to an octave around the swell: not a size for each frame, nor a
  // size for each frame that a held motion kept where it was.
  EXPECT_LE(images(), 3 * oneSize);
  // Once it has stood still for longer than a motion is held, it is drawn for its very size again.
  for (int i = 0; i < DrawList::kMostHeldFrames; ++i) frame(1);
  EXPECT_EQ(frame(1), atRest);
}

}  // namespace
}  // namespace tavrin
