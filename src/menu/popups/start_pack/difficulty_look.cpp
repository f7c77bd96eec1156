/*
 * Keeps the colours, name and sign of each pack difficulty in one table, from which the public
 * functions take what they need.
 */
#include "menu/popups/start_pack/difficulty_look.h"

#include "ui/kit/kit.h"

namespace tavrin {

using namespace kit;

namespace {

struct Look {
  Tone banner, button, tag;
  std::string_view name;
  const char* sign;
};

// The enum's value is the row number, so the rows must follow the order of the enum. Value 1 gives
// the second row, which has no sign; a value past the table makes at() throw.
const Look& LookOf(PackDifficulty difficulty) {
  static constexpr std::array<Look, kPackDifficulties.size()> kLooks{{
      {Tone::Yellow, Tone::Orange, Tone::Yellow, Keys::Popup_LevelSelect_Easy, "ui/icon/gift"},
      {Tone::Blue, Tone::Green, Tone::Green, Keys::Popup_LevelSelect_Normal, nullptr},
      {Tone::Red, Tone::Red, Tone::Red, Keys::Popup_LevelSelect_Hard, "ui/icon/hard"},
      {Tone::Purple, Tone::Purple, Tone::Purple, Keys::Popup_LevelSelect_VeryHard, "ui/icon/very_hard"},
  }};
  return kLooks.at(static_cast<std::size_t>(difficulty));
}

}  // namespace

Tone BannerToneOf(PackDifficulty difficulty) { return LookOf(difficulty).banner; }

Tone ButtonToneOf(PackDifficulty difficulty) { return LookOf(difficulty).button; }

Piece DifficultyTag(PackDifficulty difficulty) {
  const Look& look = LookOf(difficulty);
  // A difficulty without a sign puts an empty piece in the row.
  const Piece sign = look.sign ? Icon(look.sign, 92).Animated(Sway) : Piece();
  return Row({sign, Tag(look.name, look.tag)}, 0).Named(ToString(difficulty));
}

}  // namespace tavrin
