#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/text/shaper.h"
#include "engine/text/text_style.h"

namespace tavrin {

/// A text broken into lines and shaped, at the size at which it fits its box.
struct FittedText {
  struct Line {
    /// Of `glyphs`.
    std::size_t begin = 0, end = 0;
    /// In ems.
    float width = 0;
  };

  float size = 0;
  std::vector<Line> lines;
  std::vector<ShapedGlyph> glyphs;
};

/// Breaks one text into lines for any box. It remembers the last fit, and keeps its memory from text to text.
class TextLayout final {
 public:
  void SetText(std::string_view utf8, Font font);
  Font GetFont() const { return font; }
  int CharacterCount() const { return static_cast<int>(text.size()); }

  /// A width or height of zero is no limit.
  Vector2 Measure(const TextStyle& style, float maxWidth);
  const FittedText& Fit(const TextStyle& style, Vector2 box);
  /// Of the spaces at the end of the text, which no line counts, in ems.
  float TrailingWidth() const;

 private:
  /// Some characters of the text, and their width in ems.
  struct Span {
    std::size_t begin, end;
    float width;
  };
  /// The lines of the text at one limit, in ems. Nested layouts ask for the same few again and again.
  struct Measured {
    float limit;
    float widest;
    std::size_t lines;
  };
  static constexpr std::size_t kMeasuresKept = 4;

  /// All that a fit depends on, the text aside.
  struct Request {
    Vector2 box;
    float size, minScale, lineHeight;
    bool wrap;

    friend bool operator==(const Request&, const Request&) = default;
  };

  /// Fills `spans` with lines of at most `limit` ems. Returns whether a word had to be split.
  bool BreakLines(float limit);
  Span Trimmed(std::size_t begin, std::size_t end) const;
  float WidestSpan() const;
  /// Leaves the lines for that size in `spans`.
  bool FitsAt(float size, const Request& request);

  std::u32string text;
  Font font = Font::Bold;
  /// How far the pen has gone before each character, and after the last, in ems.
  std::vector<float> pen{0};
  std::vector<Span> spans;
  std::optional<Request> fittedFor;
  FittedText fitted;
  std::array<std::optional<Measured>, kMeasuresKept> measured;
  std::size_t nextMeasured = 0;
};

}  // namespace tavrin
