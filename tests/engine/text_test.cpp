#include "engine/text/glyph_cache.h"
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

}  // namespace
}  // namespace tavrin
