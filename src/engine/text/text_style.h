#pragma once

#include "engine/math/color.h"
#include "engine/math/vector.h"

namespace tavrin {

/// Bold is for sentences, extra bold for headings and numbers.
enum class Font { Bold, ExtraBold };
enum class HorizontalAlign { Left, Center, Right };
enum class VerticalAlign { Top, Middle, Bottom };

/// How a text looks. Lengths are in the units of the space that it is drawn in, and shrink with the text.
struct TextStyle {
  Font font = Font::Bold;
  /// The height of an em.
  float size = 44;
  Color color;
  HorizontalAlign align = HorizontalAlign::Center;
  VerticalAlign verticalAlign = VerticalAlign::Middle;
  bool wrap = true;
  /// The share of `size` to which it may shrink to fit its box; 1 never shrinks. What still does not fit overflows.
  float minScale = 0.5f;
  /// From one baseline to the next, in ems.
  float lineHeight = 1.2f;
  float outlineWidth = 0;
  Color outlineColor = Color::Black();
  /// A shadow is drawn if it has an offset. It has the shape of the outlined text.
  Vector2 shadowOffset;
  Color shadowColor = Color::Black().WithAlpha(0.3f);

  friend bool operator==(const TextStyle&, const TextStyle&) = default;
};

}  // namespace tavrin
