/*
 * Breaks a text into lines and shapes them, with widths in ems so that they hold at any size.
 * Setting a text shapes it once and sums the advances into `pen`, so the width of a range is one
 * subtraction. Measuring and the search for a fitting size work from those sums alone; a fit then
 * shapes the chosen lines again for the glyphs it returns. Both go through `BreakLines`, which
 * overwrites `spans`, so the lines must be used before the next break.
 */
#include "engine/text/text_layout.h"

#include <limits>
#include <numeric>

#include "engine/text/text_libraries.h"

namespace tavrin {
namespace {

constexpr float kNoLimit = std::numeric_limits<float>::infinity();
/// In ems. A box made from a measured size must hold its text, whatever the rounding.
constexpr float kSlack = 0.01f;
// Each step halves the range: size 44 with a `minScale` of 0.5 leaves 22 / 256, less than 0.1.
constexpr int kShrinkSteps = 8;

/// Bytes that are not UTF-8 become the replacement character.
void Decode(std::string_view utf8, std::u32string& text) {
  const HarfBuzzLibrary& harfBuzz = HarfBuzzLibrary::Get();
  const std::unique_ptr<hb_buffer_t, void (*)(hb_buffer_t*)> buffer(harfBuzz.hb_buffer_create(),
                                                                    harfBuzz.hb_buffer_destroy);
  harfBuzz.hb_buffer_add_utf8(buffer.get(), utf8.data(), static_cast<int>(utf8.size()), 0, -1);
  unsigned count = 0;
  const hb_glyph_info_t* decoded = harfBuzz.hb_buffer_get_glyph_infos(buffer.get(), &count);
  text.clear();
  for (const hb_glyph_info_t& info : std::span(decoded, count)) {
    // The return in "\r\n" becomes a space at the end of its line, where `Trimmed` drops it.
    text.push_back(info.codepoint < U' ' && info.codepoint != U'\n' ? U' ' : info.codepoint);
  }
}

// The no-break space U+00A0 is left out, so it is neither trimmed nor a chance to break.
bool IsSpace(char32_t character) { return character == U' ' || character == U'\u200B' || character == U'\u3000'; }

/// Chinese and Japanese have no spaces, and break between any two characters.
bool BreaksAnywhere(char32_t character) {
  // Hangul syllables lie outside both ranges, so Korean breaks at its spaces.
  return (character >= 0x2E80 && character <= 0x9FFF) || (character >= 0xFF01 && character <= 0xFF60);
}

bool CanBreakBetween(char32_t before, char32_t after) {
  constexpr std::u32string_view kNeverFirst = U"、。，．：；！？）」』】ー々ゃゅょっャュョッ…,.:;!?)";
  constexpr std::u32string_view kNeverLast = U"（「『【(";
  if (IsSpace(before)) return true;
  if (kNeverFirst.find(after) != kNeverFirst.npos || kNeverLast.find(before) != kNeverLast.npos) return false;
  // "well-known" may break after its hyphen, but "-5" stays whole.
  const bool hyphenated = before == U'-' && !(after >= U'0' && after <= U'9');
  return hyphenated || BreaksAnywhere(before) || BreaksAnywhere(after);
}

}  // namespace

void TextLayout::SetText(std::string_view utf8, Font newFont) {
  Decode(utf8, text);
  font = newFont;
  // `fitted.glyphs` serves as scratch space below, so the last fit is lost even if the same text
  // is set again.
  fittedFor.reset();
  measured = {};

  pen.assign(text.size() + 1, 0);
  fitted.glyphs.clear();
  for (std::size_t begin = 0, end = 0; begin < text.size(); begin = end + 1) {
    end = std::min(text.find(U'\n', begin), text.size());
    Shape(std::u32string_view(text).substr(begin, end - begin), font, static_cast<int>(begin), fitted.glyphs);
  }
  // Advances 0.5, 0.6 and 0.4 make `pen` 0, 0.5, 1.1, 1.5. A newline is never shaped and adds
  // nothing; several glyphs of one character add up.
  for (const ShapedGlyph& glyph : fitted.glyphs) pen[glyph.character + 1] += glyph.advance;
  std::partial_sum(pen.begin(), pen.end(), pen.begin());
}

Vector2 TextLayout::Measure(const TextStyle& style, float maxWidth) {
  const float limit = style.wrap && maxWidth > 0 ? maxWidth / style.size : kNoLimit;
  // The limit is the whole key, since size and line height are applied to the result afterwards.
  auto found = std::ranges::find_if(measured, [limit](const auto& known) { return known && known->limit == limit; });
  if (found == measured.end()) {
    BreakLines(limit);
    found = measured.begin() + static_cast<std::ptrdiff_t>(nextMeasured);
    *found = Measured{limit, WidestSpan(), spans.size()};
    nextMeasured = (nextMeasured + 1) % kMeasuresKept;
  }
  return Vector2((*found)->widest, static_cast<float>((*found)->lines) * style.lineHeight) * style.size;
}

const FittedText& TextLayout::Fit(const TextStyle& style, Vector2 box) {
  const Request request{box, style.size, style.minScale, style.lineHeight, style.wrap};
  if (fittedFor == request) return fitted;

  fitted.size = request.size;
  if (!FitsAt(fitted.size, request) && request.minScale < 1) {
    // From here `fitted.size` fits or is the smallest allowed, and `tooLarge` does not fit. For 22
    // and 44 the first try is 33.
    float tooLarge = request.size;
    fitted.size *= request.minScale;
    for (int step = 0; step < kShrinkSteps; ++step) {
      const float middle = (fitted.size + tooLarge) / 2;
      (FitsAt(middle, request) ? fitted.size : tooLarge) = middle;
    }
    // The last size tried may have been rejected, so `spans` must be filled again for the chosen
    // one.
    FitsAt(fitted.size, request);
  }

  // Each line is shaped on its own, since right-to-left runs are put in order line by line.
  fitted.lines.clear();
  fitted.glyphs.clear();
  for (const Span& span : spans) {
    const std::size_t first = fitted.glyphs.size();
    const float width = Shape(std::u32string_view(text).substr(span.begin, span.end - span.begin), font,
                              static_cast<int>(span.begin), fitted.glyphs);
    fitted.lines.push_back({first, fitted.glyphs.size(), width});
  }
  fittedFor = request;
  return fitted;
}

float TextLayout::TrailingWidth() const {
  const std::size_t end = Trimmed(0, text.size()).end;
  return pen.back() - pen[end];
}

bool TextLayout::FitsAt(float size, const Request& request) {
  const float width = request.box.x > 0 ? request.box.x / size : kNoLimit;
  const float height = request.box.y > 0 ? request.box.y / size : kNoLimit;
  const bool splitWord = BreakLines(request.wrap ? width : kNoLimit);
  // The room between lines is not needed above the first or below the last.
  const float textHeight =
      static_cast<float>(spans.size() - 1) * request.lineHeight + std::min(request.lineHeight, 1.0f);
  // A split word counts as not fitting, so the text shrinks before it cuts a word. Three lines at
  // a line height of 1.2 need 2 * 1.2 + 1 = 3.4 ems.
  return !splitWord && WidestSpan() <= width + kSlack && textHeight <= height + kSlack;
}

// With characters of 1 em and a limit of 3, "ab cdefg" gives "ab" at the chance before "c", then
// "cde" and "fg" by splitting, and returns true. An empty text still gives one empty line, which
// `WidestSpan` relies on.
bool TextLayout::BreakLines(float limit) {
  spans.clear();
  bool splitWord = false;
  std::size_t begin = 0;
  std::size_t lastChance = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == U'\n') {
      spans.push_back(Trimmed(begin, i));
      begin = i + 1;
    } else if (i > begin && !IsSpace(text[i])) {
      if (CanBreakBetween(text[i - 1], text[i])) lastChance = i;
      // Characters without an advance, such as combining marks, never start a break, so they stay
      // with their base. `begin < i` leaves at least one character on each line, however narrow
      // the limit.
      while (begin < i && pen[i + 1] > pen[i] && pen[i + 1] - pen[begin] > limit + kSlack) {
        splitWord |= lastChance <= begin;
        const std::size_t end = lastChance > begin ? lastChance : i;
        spans.push_back(Trimmed(begin, end));
        begin = end;
      }
    }
  }
  spans.push_back(Trimmed(begin, text.size()));
  return splitWord;
}

TextLayout::Span TextLayout::Trimmed(std::size_t begin, std::size_t end) const {
  while (end > begin && IsSpace(text[end - 1])) --end;
  return {begin, end, pen[end] - pen[begin]};
}

float TextLayout::WidestSpan() const { return std::ranges::max(spans, {}, &Span::width).width; }

}  // namespace tavrin
