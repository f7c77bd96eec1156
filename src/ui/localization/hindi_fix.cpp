/*
 * Rewrites Hindi text from the order in which it is stored to the order in which it is drawn, with
 * many letter groups replaced by private-use characters. Those characters mean something only in a
 * font that has glyphs at the same codes, so the table and the font must change together. `Fix`
 * first runs the rows of the table over the text, one after the other, and then moves the short i
 * signs that no row has handled. The result must not be fixed again, as a sign that was already
 * moved could move once more.
 */
#include "ui/localization/script_fix.h"

namespace tavrin {
namespace {

// One replacement, in UTF-8. A row sees what the rows above it have left: U+0915 U+094D U+0937
// U+093F first becomes U+F337 U+093F, and a later row makes that U+F319 U+F337. Were the half form
// U+0915 U+094D replaced first, the conjunct would no longer be found. For the same reason a
// longer source goes before a shorter one that it contains: U+F353 U+0915 U+093F must precede
// U+0915 U+093F, or the sign would end up between the half form and its consonant.
struct GSUB {
  std::string_view source;
  std::string_view dest;
};

// The order matters: later rows match glyphs that earlier ones make.
// clang-format off
constexpr GSUB gsub[] = {
    // Doubled consonants.
    {"\u091F\u094D\u091F", "\uF5A2\uF61F"}, {"\u0920\u094D\u0920", "\uF5A3\uF625"}, {"\u0921\u094D\u0921", "\uF5A4\uF62B"},
    {"\u0922\u094D\u0922", "\uF5A5\uF633"}, {"\u0926\u094D\u0926", "\uF45A"},
    // A consonant with ra below it.
    {"\u0915\u094D\u0930", "\uF3D1"}, {"\u0916\u094D\u0930", "\uF364"}, {"\u0917\u094D\u0930", "\uF365"},
    {"\u0918\u094D\u0930", "\uF366"}, {"\u091A\u094D\u0930", "\uF367"}, {"\u091C\u094D\u0930", "\uF368"},
    {"\u091D\u094D\u0930", "\uF369"}, {"\u091E\u094D\u0930", "\uF36B"}, {"\u091F\u094D\u0930", "\u091F\uF1B0"},
    {"\u0920\u094D\u0930", "\u0920\uF1B0"}, {"\u0921\u094D\u0930", "\u0921\uF1B0"}, {"\u0922\u094D\u0930", "\u0922\uF1B0"},
    {"\u0923\u094D\u0930", "\uF36C"}, {"\u0924\u094D\u0930", "\uF36E"}, {"\u0925\u094D\u0930", "\uF36F"},
    {"\u0926\u094D\u0930", "\uF370"}, {"\u0927\u094D\u0930", "\uF371"}, {"\u0928\u094D\u0930", "\uF373"},
    {"\u092A\u094D\u0930", "\uF374"}, {"\u092B\u094D\u0930", "\uF375"}, {"\u092C\u094D\u0930", "\uF376"},
    {"\u092D\u094D\u0930", "\uF377"}, {"\u092E\u094D\u0930", "\uF379"}, {"\u092F\u094D\u0930", "\uF37A"},
    {"\u0932\u094D\u0930", "\uF37B"}, {"\u0935\u094D\u0930", "\uF37C"}, {"\u0936\u094D\u0930", "\uF37D"},
    {"\u0937\u094D\u0930", "\uF37E"}, {"\u0938\u094D\u0930", "\uF37F"}, {"\u0939\u094D\u0930", "\uF380"},
    // Ra above a consonant.
    {"\u0930\u094D\u0915", "\u0915\uF005"}, {"\u0930\u094D\u0916", "\u0916\uF306"}, {"\u0930\u094D\u0917", "\u0917\uF306"},
    {"\u0930\u094D\u0918", "\u0918\uF306"}, {"\u0930\u094D\u0919", "\u0919\uF003"}, {"\u0930\u094D\u091A", "\u091A\uF306"},
    {"\u0930\u094D\u091B", "\u091B\uF001"}, {"\u0930\u094D\u091C", "\u091C\uF306"}, {"\u0930\u094D\u091D", "\u091D\uF306"},
    {"\u0930\u094D\u091E", "\u091E\uF306"}, {"\u0930\u094D\u091F", "\u091F\uF001"}, {"\u0930\u094D\u0920", "\u0920\uF001"},
    {"\u0930\u094D\u0921", "\u0921\uF001"}, {"\u0930\u094D\u0922", "\u0922\uF001"}, {"\u0930\u094D\u0923", "\u0923\uF306"},
    {"\u0930\u094D\u0924", "\u0924\uF306"}, {"\u0930\u094D\u0925", "\u0925\uF306"}, {"\u0930\u094D\u0926", "\u0926\uF000"},
    {"\u0930\u094D\u0927", "\u0927\uF306"}, {"\u0930\u094D\u0928", "\u0928\uF306"}, {"\u0930\u094D\u0929", "\u0929\uF306"},
    {"\u0930\u094D\u092A", "\u092A\uF306"}, {"\u0930\u094D\u092B\u093C", "\u095E\uF306"}, {"\u0930\u094D\u092C", "\u092C\uF306"},
    {"\u0930\u094D\u092D", "\u092D\uF306"}, {"\u0930\u094D\u092E", "\u092E\uF306"}, {"\u0930\u094D\u092F", "\u092F\uF306"},
    {"\u0930\u094D\u0930", "\u0930\uF000"}, {"\u0930\u094D\u0931", "\u0931\uF000"}, {"\u0930\u094D\u0932", "\u0932\uF002"},
    {"\u0930\u094D\u0933", "\u0933\uF002"}, {"\u0930\u094D\u0934", "\u0934\uF002"}, {"\u0930\u094D\u0935", "\u0935\uF306"},
    {"\u0930\u094D\u0936", "\u0936\uF306"}, {"\u0930\u094D\u0937", "\u0937\uF306"}, {"\u0930\u094D\u0938", "\u0938\uF306"},
    {"\u0930\u094D\u0939", "\u0939\uF306"},
    // Other conjuncts.
    {"\u0915\u094D\u0937", "\uF337"}, {"\u091C\u094D\u091E", "\uF339"}, {"\u0924\u094D\u0928", "\uF4F5"},
    {"\u0926\u094D\u0927", "\uF46A"}, {"\u0926\u094D\u092D", "\uF01A"}, {"\u0926\u094D\u092E", "\uF3E3"},
    {"\u0926\u094D\u092F", "\uF3E4"}, {"\u0926\u094D\u0935", "\uF493"}, {"\u091F\u094D\u0920", "\uF5A2\uF625"},
    {"\u0938\u094D\u0924", "\uF35B\u0924"},
    // Half forms.
    {"\u0915\u094D", "\uF33A"}, {"\u0916\u094D", "\uF33B"}, {"\u0917\u094D", "\uF33C"},
    {"\u0918\u094D", "\uF33D"}, {"\u091A\u094D", "\uF33E"}, {"\u091B\u094D", "\uF334"},
    {"\u091C\u094D", "\uF33F"}, {"\u091D\u094D", "\uF340"}, {"\u091E\u094D", "\uF343"},
    {"\u0923\u094D", "\uF344"}, {"\u0924\u094D", "\uF346"}, {"\u0925\u094D", "\uF347"},
    {"\u0927\u094D", "\uF348"}, {"\u0928\u094D", "\uF34A"}, {"\u092A\u094D", "\uF34B"},
    {"\u092B\u094D", "\uF34C"}, {"\u092C\u094D", "\uF34D"}, {"\u092D\u094D", "\uF34E"},
    {"\u092E\u094D", "\uF350"}, {"\u092F\u094D", "\uF351"}, {"\u0931\u094D", "\uF352"},
    {"\u0932\u094D", "\uF353"}, {"\u0933\u094D", "\uF355"}, {"\u0935\u094D", "\uF356"},
    {"\u0936\u094D", "\uF357"}, {"\u0937\u094D", "\uF35A"}, {"\u0938\u094D", "\uF35B"},
    {"\u0939\u094D", "\uF35C"},
    // Signs that sit differently on certain consonants.
    {"\u0915\u0948\u0902", "\u0915\u0948\uF01B"}, {"\u0932\u0902", "\u0932\uF01B"}, {"\u0922\u093C", "\u095D"},
    {"\u0915\u0941", "\u0915\uF018"}, {"\u0915\u0942", "\u0915\uF019"}, {"\u0930\u0942", "\uF555"},
    {"\u0939\u0941", "\uF564"}, {"\u0939\u0942", "\uF565"}, {"\u0915\u0947", "\u0915\uF00D"},
    {"\u091F\u0947", "\u091F\uF008"}, {"\u091F\uF1B0\u0947", "\u091F\uF1B0\uF008"}, {"\u0930\u0947", "\u0930\uF008"},
    {"\u0932\u0947", "\u0932\uF00A"}, {"\u0933\u0947", "\u0933\uF00A"}, {"\uF375\u0947", "\uF375\uF00D"},
    {"\u0915\u0948", "\u0915\uF015"},
    // The short i, as wide as the consonant that it goes before.
    {"\uF33A\u0932\u093F", "\uF31E\uF33A\u0932"}, {"\uF35B\u091F\u093F", "\uF31E\uF35B\u091F"}, {"\uF353\u0915\u093F", "\uF31E\uF353\u0915"},
    {"\u0915\u093F", "\uF311\u0915"}, {"\u0916\u093F", "\uF31E\u0916"}, {"\u0917\u093F", "\uF30C\u0917"},
    {"\u091A\u093F", "\uF314\u091A"}, {"\u091C\u093F", "\uF31E\u091C"}, {"\u091F\u093F", "\uF310\u091F"},
    {"\u0920\u093F", "\uF30F\u0920"}, {"\u0921\u093F", "\uF30F\u0921"}, {"\u0924\u093F", "\uF312\u0924"},
    {"\u0926\u093F", "\uF30F\u0926"}, {"\u0927\u093F", "\uF312\u0927"}, {"\u0928\u093F", "\uF312\u0928"},
    {"\u092B\u093F", "\uF311\u092B"}, {"\u092C\u093F", "\uF311\u092C"}, {"\u092D\u093F", "\uF314\u092D"},
    {"\u092E\u093F", "\uF314\u092E"}, {"\u0930\u093F", "\uF30D\u0930"}, {"\u0932\u093F", "\uF314\u0932"},
    {"\u0935\u093F", "\uF311\u0935"}, {"\u0936\u093F", "\uF317\u0936"}, {"\u0938\u093F", "\uF319\u0938"},
    {"\u0939\u093F", "\uF311\u0939"}, {"\uF337\u093F", "\uF319\uF337"}, {"\uF376\u093F", "\uF311\uF376"},
    // The long i.
    {"\u0940\u0901", "\u0940\uF300"}, {"\u0915\u0940", "\u0915\uF32A"}, {"\u091F\u0940", "\u091F\uF323"},
    {"\u092B\u0940", "\u092B\uF32A"}, {"\u0930\u0940", "\u0930\uF322"}, {"\u0932\u0940", "\u0932\uF325"},
    {"\uF363\u0940", "\uF363\uF32A"},
};
// clang-format on

constexpr std::string_view kShortI = "\u093F";

// Matches are taken from left to right without overlap. `row.source` must not be empty: an empty
// one would be found again after each insertion, and the loop would not end.
void ReplaceAll(std::string& text, const GSUB& row) {
  // The search goes on behind the new text, so a row does not match its own output, and a `dest`
  // that contained its `source` could not loop. Comparing bytes is enough, because whole UTF-8
  // characters match only at the start of a character.
  for (auto at = text.find(row.source); at != std::string::npos; at = text.find(row.source, at + row.dest.size())) {
    text.replace(at, row.source.size(), row.dest);
  }
}

/// Moves each short i that is left before the character that it follows, within its word.
void MoveShortIs(std::string& text) {
  // The move keeps the length of the text, so `at + kShortI.size()` is just behind the character
  // that was jumped over. Going on from there keeps the moved sign from being found again and
  // carried further left. For example, U+0918 U+093F has no row: the sign is found at byte 3 and
  // goes to byte 0, and the search resumes at byte 6.
  for (auto at = text.find(kShortI); at != std::string::npos; at = text.find(kShortI, at + kShortI.size())) {
    // At the start of the text or after a space there is nothing to go before, so the sign stays.
    // Zero is tested first because `at - 1` would wrap around.
    if (at == 0 || text[at - 1] == ' ') continue;
    // From the last byte of the character before the sign, the loop steps back over continuation
    // bytes to its first byte. Inserting anywhere else would split the character and leave invalid
    // UTF-8.
    std::size_t previous = at - 1;
    while (previous > 0 && (text[previous] & 0xC0) == 0x80) --previous;
    // The erased bytes lie behind `previous`, so removing them first leaves that position valid.
    text.erase(at, kShortI.size()).insert(previous, kShortI);
  }
}

}  // namespace

std::string HindiFix::Fix(std::string text) {
  // Each row goes over the whole text before the next one starts, which is what lets later rows
  // build on earlier ones.
  for (const GSUB& row : gsub) ReplaceAll(text, row);
  // Must come last: the rows look for the sign behind its consonant and would not match once it
  // stood in front. No row produces U+093F, so just the signs without a fitting row are left here.
  MoveShortIs(text);
  return text;
}

}  // namespace tavrin
