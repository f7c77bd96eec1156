/*
 * Writes a pool's key as text for messages and reads one from JSON, refusing unknown fields.
 */
#include "state/levels/level_scheme.h"

namespace tavrin {

std::string LevelScheme::ToString() const {
  std::string names;
  for (const auto& [flag, name] : kEnumNames<tavrin::Mechanics>) {
    // `None` is zero, so it is skipped here; a scheme without flags gets the word from the
    // fallback below.
    if (flag != Mechanics::None && HasFlag(mechanics, flag)) names.append(names.empty() ? "" : ", ").append(name);
  }
  return fmt::format("Ribbon = {}, Difficulty = {}, Mechanics = {}", ribbonCount, difficulty.ToString(),
                     names.empty() ? "None" : names);
}

LevelScheme LevelScheme::FromJson(const JsonField& json) {
  json.AllowOnly({"difficulty", "ribbons", "mechanics"});
  const auto bounds = json["difficulty"].Items(2);
  const int start = bounds[0].As<int>();
  // The second bound may equal the first: [3, 3] is a range of one difficulty.
  LevelScheme scheme{{start, bounds[1].AtLeast(start)}, json["ribbons"].As<tavrin::RibbonCount>()};
  for (const auto flag : json.Get("mechanics", std::vector<tavrin::Mechanics>())) scheme.mechanics |= flag;
  return scheme;
}

}  // namespace tavrin
