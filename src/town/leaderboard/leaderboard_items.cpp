/*
 * Keeps scores within the range of int and gives simulated players names from a list that is held
 * per run.
 */
#include "town/leaderboard/leaderboard_items.h"

#include <algorithm>
#include <limits>
#include <sstream>

#include "engine/run/run.h"

namespace tavrin {

void ILeaderboardItem::AddScore(int value) {
  using Limits = std::numeric_limits<int>;
  // Summed in 64 bits, so the clamp sees the true total: 2147483647 plus 1 stays 2147483647.
  SetScore(static_cast<int>(std::clamp<std::int64_t>(std::int64_t{Score()} + value, Limits::min(), Limits::max())));
}

std::string AILeadboardItem::Name() const {
  const std::vector<std::string>& names = AINameList::Names();
  // With three names, index 4 gives names[1]; the test for an empty list prevents a division by
  // zero.
  return names.empty() ? "" : names[static_cast<std::size_t>(nameIndex) % names.size()];
}

const std::vector<std::string>& AINameList::Names() { return PerRun<AINameList>().names; }

void AINameList::SetNames(std::string_view text) {
  std::vector<std::string>& names = PerRun<AINameList>().names;
  names.clear();
  std::istringstream lines{std::string(text)};
  for (std::string line; std::getline(lines, line);) {
    if (!line.empty()) names.push_back(line);
  }
}

}  // namespace tavrin
