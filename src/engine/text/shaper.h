#pragma once

#include <string_view>
#include <vector>

#include "engine/math/vector.h"
#include "engine/text/text_style.h"

namespace tavrin {

/// Lengths are ems.
struct ShapedGlyph {
  /// Among the faces of `Fonts`.
  int face = 0;
  unsigned index = 0;
  /// The first character that it stands for.
  int character = 0;
  /// From the left end of the baseline.
  Vector2 position;
  float advance = 0;
};

/// Adds the glyphs of one line to `glyphs`, from left to right whatever the script, and returns the line's width.
/// Characters are numbered from `firstCharacter`.
float Shape(std::u32string_view line, Font font, int firstCharacter, std::vector<ShapedGlyph>& glyphs);

}  // namespace tavrin
