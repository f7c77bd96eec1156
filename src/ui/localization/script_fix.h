#pragma once

#include <string>
#include <string_view>

// These prepare UTF-8 texts for a renderer that does no shaping of its own. `TextLabel` does, and needs neither.

namespace tavrin {

class HindiFix final {
 public:
  /// Rewrites Devanagari into the private-use glyphs of a font that has its conjuncts ready made.
  static std::string Fix(std::string text);
};

class ArabicFix final {
 public:
  /// Joins the letters and puts each line in visual order, with Persian letters and digits. Tags such as `<b>` stay
  /// whole and keep what they enclose.
  static std::string Fix(std::string_view text);
};

}  // namespace tavrin
