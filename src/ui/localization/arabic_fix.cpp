#include <map>
#include <stdexcept>
#include <vector>

#include "engine/text/text_libraries.h"
#include "ui/localization/script_fix.h"

namespace tavrin {
namespace {

using Characters = std::vector<FriBidiChar>;
/// By the place of their stand-ins in the logical text.
using Tags = std::map<FriBidiStrIndex, Characters>;

/// The word joiner, which neither breaks a join nor has a direction.
constexpr FriBidiChar kTagStandIn = 0x2060;

FriBidiStrIndex LengthOf(const auto& text) { return static_cast<FriBidiStrIndex>(text.size()); }

FriBidiChar ToPersian(FriBidiChar character) {
  if (character >= U'0' && character <= U'9') return U'\u06F0' + (character - U'0');
  return character == U'\u064A' ? U'\u06CC' : character;
}

Characters TakeOutTags(const Characters& line, Tags& tags) {
  Characters logical;
  for (auto at = line.begin(); at != line.end(); ++at) {
    const auto end = *at == U'<' ? std::find(at, line.end(), U'>') : line.end();
    // A `<` with no `>` after it, or with a space next, is ordinary text. The first test also
    // keeps `at[1]` within the line.
    if (end == line.end() || at[1] == U' ') {
      logical.push_back(ToPersian(*at));
      continue;
    }
    // Copied unchanged, so the digits of a tag such as `size=20` stay ASCII.
    tags[LengthOf(logical)] = Characters(at, end + 1);
    logical.push_back(kTagStandIn);
    at = end;
  }
  return logical;
}

/// Swaps each closing tag with its opening one where the reordering has put it first.
void KeepPairsInOrder(Tags& tags, const std::vector<FriBidiStrIndex>& visualPlaces) {
  std::vector<FriBidiStrIndex> open;
  for (auto& [place, tag] : tags) {
    if (tag[1] != U'/') {
      open.push_back(place);
      continue;
    }
    // A tag that is never closed, such as a line break, is passed over.
    while (!open.empty()) {
      const FriBidiStrIndex opening = open.back();
      open.pop_back();
      Characters& other = tags[opening];
      // Attributes may follow the name, so `/color` closes `color=red`.
      if (other.size() + 1 < tag.size() || !std::equal(tag.begin() + 2, tag.end() - 1, other.begin() + 1)) continue;
      // In a right-to-left run the closing tag lands first, so the two trade contents and keep
      // their places.
      if (visualPlaces[place] < visualPlaces[opening]) std::swap(tag, other);
      break;
    }
  }
}

std::string FixLine(std::string_view text) {
  if (text.empty()) return {};
  const FriBidiLibrary& bidi = FriBidiLibrary::Get();
  // Each character takes at least one byte, so the byte count bounds the length.
  Characters line(text.size() + 1);
  line.resize(bidi.fribidi_charset_to_unicode(FRIBIDI_CHAR_SET_UTF8, text.data(), LengthOf(text), line.data()));
  Tags tags;
  const Characters logical = TakeOutTags(line, tags);

  Characters visual(logical.size() + 1);
  std::vector<FriBidiStrIndex> visualPlaces(logical.size()), logicalPlaces(logical.size());
  FriBidiParType direction = FRIBIDI_PAR_WRTL;
  if (!bidi.fribidi_log2vis(logical.data(), LengthOf(logical), &direction, visual.data(), visualPlaces.data(),
                            logicalPlaces.data(), nullptr)) {
    throw std::runtime_error("A text could not be put in visual order");
  }
  KeepPairsInOrder(tags, visualPlaces);

  Characters shown;
  for (std::size_t i = 0; i < logical.size(); ++i) {
    if (const auto tag = tags.find(logicalPlaces[i]); tag != tags.end()) {
      shown.insert(shown.end(), tag->second.begin(), tag->second.end());
    } else if (visual[i] != FRIBIDI_CHAR_FILL) {
      // FriBidi leaves a fill character in the place that a ligature frees.
      shown.push_back(visual[i]);
    }
  }
  // UTF-8 takes up to four bytes a character, and one more holds the closing zero.
  std::string result(shown.size() * 4 + 1, '\0');
  result.resize(bidi.fribidi_unicode_to_charset(FRIBIDI_CHAR_SET_UTF8, shown.data(), LengthOf(shown), result.data()));
  return result;
}

}  // namespace

std::string ArabicFix::Fix(std::string_view text) {
  std::string result;
  // Each line is reordered alone, so the lines keep their order.
  for (std::size_t end = text.find('\n'); end != std::string_view::npos; end = text.find('\n')) {
    result += FixLine(text.substr(0, end)) + '\n';
    text.remove_prefix(end + 1);
  }
  return result + FixLine(text);
}

}  // namespace tavrin
