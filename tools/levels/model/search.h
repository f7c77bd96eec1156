#pragma once

#include <cstdint>
#include <functional>
#include <limits>
#include <vector>

#include "levels/model/dice.h"
#include "levels/model/rules.h"

namespace tavrin::levels {

constexpr std::int64_t kNoLimit = std::numeric_limits<std::int64_t>::max();

struct SearchOptions {
  /// Tries each cell's sides in a random order.
  Dice* dice = nullptr;
  /// The search gives up after this many steps.
  std::int64_t steps = kNoLimit;
  /// Bounds on the number of cells of a path, its exit aside.
  int shortest = 1;
  int longest = kCellCount;
};

/// Calls `visit`, until it answers false, with every set of paths that fits on the board together and covers it.
/// Whether there is an order to draw them in, past the swivels and the locks, is for `Rules::CanFinish` to say.
void ForEachCover(const Rules& rules, const std::function<bool(const Solution&)>& visit, SearchOptions options = {});

/// The first `limit` covers.
std::vector<Solution> FindCovers(const Rules& rules, std::int64_t limit);

/// The first `limit` covers that can be drawn, forward steps only, in some order.
std::vector<Solution> FindSolutions(const Rules& rules, std::int64_t limit, Dice* dice = nullptr);

/// Counts no further than `limit`.
std::int64_t CountSolutions(const Rules& rules, std::int64_t limit = kNoLimit);

}  // namespace tavrin::levels
