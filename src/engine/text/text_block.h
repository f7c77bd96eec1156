#pragma once

#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

#include "engine/render/draw_list.h"
#include "engine/text/text_layout.h"

namespace tavrin {

/// A UTF-8 text with a style, which can be measured without a window and drawn into a box. It lays itself out again
/// only when the text, the box or a part of the style that moves letters has changed.
///
/// A box without width or height sets no limit that way; the text is then aligned on that line or point.
class TextBlock final {
 public:
  TextBlock() = default;
  TextBlock(std::string_view text, const TextStyle& style) : text(text), style(style) {}

  const std::string& Text() const { return text; }
  void SetText(std::string_view value);
  const TextStyle& Style() const { return style; }
  void SetStyle(const TextStyle& value) { style = value; }
  void SetColor(Color value) { style.color = value; }

  /// In code points.
  int CharacterCount() const;
  /// Shows only the first so many, where they stand in the whole text. Negative shows all.
  void SetVisibleCharacters(int count) { visibleCharacters = count; }
  int VisibleCharacters() const { return visibleCharacters; }

  /// The box that it needs at its full size, wrapped at `maxWidth` if that is given and the style wraps.
  Vector2 PreferredSize(float maxWidth = 0) const;
  /// The size of an em, and the number of lines, once it is fitted into a box of that size.
  float FittedSize(Vector2 box) const { return LaidOut(box).size; }
  int LineCount(Vector2 box) const { return static_cast<int>(LaidOut(box).lines.size()); }
  /// The middle of a caret after the last character.
  Vector2 EndPosition(const Rect& box) const;

  /// `tint` multiplies the text, its outline and its shadow.
  void Draw(DrawList& list, const Rect& box, Color tint = {});

 private:
  /// How the glyphs of one frame are drawn: at rest, for their very size; while the size changes, from the next of two
  /// sizes to an octave, so that a pulse or a zoom does not draw glyphs anew in each frame. The size counts as changing
  /// until it has stood still for longer than a transform can be held where it was (see `HeldMotions`), and a frame
  /// drawn twice compares both draws with the frame before.
  struct Raster {
    /// Of an em.
    float pixels;
    bool snapsToRows;
  };

  TextLayout& Shaped() const;
  const FittedText& LaidOut(Vector2 box) const;
  /// Where the line's baseline begins.
  Vector2 LineOrigin(const FittedText& fitted, std::size_t line, const Rect& box) const;
  Raster ChooseRaster(const Affine& toPixels, float size);
  /// The letters, their outline or their shadow. `growth` and `offset` are in ems.
  void DrawLayer(DrawList& list, const Rect& box, Raster raster, float growth, Vector2 offset, Color color) const;

  std::string text;
  TextStyle style;
  int visibleCharacters = -1;
  mutable TextLayout layout;
  mutable bool textChanged = true;
  /// The size of an em in pixels, as the latest draw of the latest frame and of the frame before it drew it.
  float pixelSize = 0;
  float previousPixelSize = 0;
  std::int64_t frame = -2;
  std::int64_t previousFrame = -2;
  /// The last frame whose size differed from the one before it.
  std::int64_t lastResized = std::numeric_limits<std::int64_t>::min() / 2;
};

}  // namespace tavrin
