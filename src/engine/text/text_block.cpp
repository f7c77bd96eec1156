/*
 * Keeps a text with its style, lays it out when asked and draws it as quads from the run's
 * `GlyphCache`. A change only marks the text; `Shaped` brings the layout up to date, and `LaidOut`
 * fits that to a box. `Draw` then picks one raster size for the whole block and stacks up to three
 * layers with it: shadow, outline, letters.
 */
#include "engine/text/text_block.h"

#include "engine/run/run.h"
#include "engine/text/glyph_cache.h"
#include "engine/time/time.h"

namespace tavrin {
namespace {

/// From the middle of a line down to its baseline, in ems. It centres capitals and digits, as a button wants.
constexpr float kBaselineDrop = 0.36f;

// Rounds to the nearest step: 12.3 pixels are 49.2 steps, so 49, which stand for 12.25 pixels.
int StepsOf(float pixels) { return RoundToInt(pixels / GlyphKey::kStep); }

}  // namespace

void TextBlock::SetText(std::string_view value) {
  if (value == text) return;
  text = value;
  textChanged = true;
}

int TextBlock::CharacterCount() const { return Shaped().CharacterCount(); }

Vector2 TextBlock::PreferredSize(float maxWidth) const { return Shaped().Measure(style, maxWidth); }

Vector2 TextBlock::EndPosition(const Rect& box) const {
  // This comes before `TrailingWidth` is read, as it brings `layout` up to date. There must be at
  // least one line.
  const FittedText& fitted = LaidOut(box.Size());
  // The drop undoes the one in `LineOrigin`, so the point lies at the middle of the last line's
  // height.
  const Vector2 ems(fitted.lines.back().width + layout.TrailingWidth(), kBaselineDrop);
  return LineOrigin(fitted, fitted.lines.size() - 1, box) + ems * fitted.size;
}

void TextBlock::Draw(DrawList& list, const Rect& box, Color tint) {
  if (text.empty() || tint.a <= 0 || style.size <= 0) return;
  const Raster raster = ChooseRaster(list.ToPixels(), LaidOut(box.Size()).size);
  // Written as a negation so that a size that is not a number is turned away too.
  if (!(raster.pixels >= 1)) return;

  // An outline or a shadow fades with its text, and faster: it lies under the letters, and would show through them.
  const float alpha = style.color.a * tint.a;
  // At an alpha of 0.5 the layers below get 0.25.
  const Color under = tint.WithAlpha(alpha * alpha);
  // Taken as a share of the style's size, so that outline and shadow shrink along with text that
  // is fitted smaller.
  const float growth = style.outlineWidth / style.size;
  if (style.shadowOffset != Vector2()) {
    DrawLayer(list, box, raster, growth, style.shadowOffset / style.size, style.shadowColor * under);
  }
  if (growth > 0) DrawLayer(list, box, raster, growth, {}, style.outlineColor * under);
  DrawLayer(list, box, raster, 0, {}, style.color * tint);
}

TextLayout& TextBlock::Shaped() const {
  // The font is compared as well, since a new one in `style` does not set `textChanged`.
  if (textChanged || layout.GetFont() != style.font) {
    layout.SetText(text, style.font);
    textChanged = false;
  }
  return layout;
}

const FittedText& TextBlock::LaidOut(Vector2 box) const { return Shaped().Fit(style, box); }

Vector2 TextBlock::LineOrigin(const FittedText& fitted, std::size_t line, const Rect& box) const {
  const float lineHeight = style.lineHeight * fitted.size;
  // Negative where the text is larger than the box; a centred line then sticks out equally on both
  // sides.
  const Vector2 spare = box.Size() - Vector2(fitted.lines[line].width * fitted.size, fitted.lines.size() * lineHeight);
  // Both alignments count start, middle, end.
  const Vector2 before = spare * Vector2(static_cast<int>(style.align), static_cast<int>(style.verticalAlign)) * 0.5f;
  // Y points up, so lines count down from the top of the box.
  const float middle = box.max.y - before.y - (static_cast<float>(line) + 0.5f) * lineHeight;
  return {box.min.x + before.x, middle - kBaselineDrop * fitted.size};
}

TextBlock::Raster TextBlock::ChooseRaster(const Affine& toPixels, float size) {
  const float pixels = size * std::max(glm::length(toPixels.xAxis), glm::length(toPixels.yAxis));
  const std::int64_t now = Time::FrameCount();
  // Only the first draw in a frame moves the old size back, so a second one still compares with
  // the frame before.
  if (now != frame) {
    previousFrame = frame;
    previousPixelSize = pixelSize;
    frame = now;
  }
  pixelSize = pixels;
  // A block that was not drawn in the frame before has no size to compare with, and does not count
  // as resized.
  if (previousFrame == now - 1 && std::abs(pixels - previousPixelSize) > pixels * 1e-4f) lastResized = now;
  const bool isScaling = now - lastResized <= HeldMotions::kMostHeldFrames;

  // While the size changes, it goes up to the next half power of two, so that few sizes are
  // rasterized: 20 pixels become 22.6, and so does 22.
  if (isScaling) return {std::min(std::exp2(std::ceil(std::log2(pixels) * 2) / 2), GlyphCache::kLargestEm), false};
  return {std::min(pixels, GlyphCache::kLargestEm), toPixels.xAxis.y == 0 && toPixels.yAxis.y != 0};
}

void TextBlock::DrawLayer(DrawList& list, const Rect& box, Raster raster, float growth, Vector2 offset,
                          Color color) const {
  if (color.a <= 0) return;
  GlyphCache& cache = PerRun<GlyphCache>();
  const FittedText& fitted = LaidOut(box.Size());
  // The steps choose only the picture; quads are measured in ems times `fitted.size`, so rounding
  // does not change the size on screen.
  GlyphKey key{.sizeSteps = StepsOf(raster.pixels), .growthSteps = StepsOf(growth * raster.pixels)};

  for (std::size_t row = 0; row < fitted.lines.size(); ++row) {
    const FittedText::Line& line = fitted.lines[row];
    Vector2 origin = LineOrigin(fitted, row, box) + offset * fitted.size;
    // Asked first, so that a line that is scrolled away costs no glyph pictures.
    const Rect reach{Vector2(-0.5f - growth), Vector2(line.width + 0.5f, 1.5f) + growth};
    if (!list.IsVisible({origin + reach.min * fitted.size, origin + reach.max * fitted.size})) continue;
    if (raster.snapsToRows) {
      // A baseline at row 100.3 moves to 100. `snapsToRows` rules out a `yAxis.y` of zero, by
      // which this divides.
      const float baseline = list.ToPixels().Point(origin).y;
      origin.y += (std::round(baseline) - baseline) / list.ToPixels().yAxis.y;
    }

    for (const ShapedGlyph& glyph : std::span(fitted.glyphs).subspan(line.begin, line.end - line.begin)) {
      // Skips rather than stops: glyphs run from left to right, so in a right-to-left script later
      // characters come first. A negative count shows all.
      if (visibleCharacters >= 0 && glyph.character >= visibleCharacters) continue;
      key.face = glyph.face;
      key.index = glyph.index;
      const GlyphImage& image = cache.Get(key);
      if (image.texture == TextureId()) continue;
      const Vector2 pen = origin + glyph.position * fitted.size;
      list.AddQuad(image.texture, {pen + image.bounds.min * fitted.size, pen + image.bounds.max * fitted.size},
                   image.uv, color);
    }
  }
}

}  // namespace tavrin
