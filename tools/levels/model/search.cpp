/*
 * Lays the ribbons in index order by depth-first search, starting the next one when the last has
 * reached an exit. Begin, Extend and Step call one another; the paths are shared and undone on the
 * way back, while Step changes only its own copy of State. One flag, stopped, unwinds everything
 * when the visitor answers false or the steps run out. The search ignores the order of drawing, so
 * the functions about solutions ask Rules::CanFinish in their visitors.
 */
#include "levels/model/search.h"

#include <optional>

namespace tavrin::levels {
namespace {

class CoverSearch final {
 public:
  CoverSearch(const Rules& rules, const std::function<bool(const Solution&)>& visit, SearchOptions options)
      : rules(rules), visit(visit), options(options), paths(rules.runners.size()) {}

  void Run() { Begin(0, {.covered = rules.Start().covered, .open = rules.open}); }

 private:
  struct State {
    Mask covered;
    /// Loses two edges of a swivel's square when a path takes one of the other two.
    Steps open;
  };

  void Begin(int ribbon, const State& state) {
    if (ribbon == std::ssize(paths)) {
      // The visitor sees the live paths and must copy what it wants to keep.
      if (!(rules.required & ~state.covered)) stopped = !visit(paths);
      return;
    }
    paths[ribbon] = {rules.runners[ribbon].start};
    Extend(ribbon, state, std::nullopt);
  }

  void Extend(int ribbon, const State& state, std::optional<Side> straightOn) {
    // Each call of Extend is a step: with 2 left, two calls bring it to 1 and 0 and run, and the
    // third stops the search.
    if (--options.steps < 0) stopped = true;
    const Cell head = paths[ribbon].back();
    if (stopped || !IsHopeful(ribbon, head, state)) return;
    if (straightOn) return Step(ribbon, state, head, *straightOn);
    std::array sides = kSides;
    if (options.dice) options.dice->Shuffle(sides);
    for (Side side : sides) Step(ribbon, state, head, side);
  }

  void Step(int ribbon, State state, Cell from, Side side) {
    const Rules::Runner& runner = rules.runners[ribbon];
    const Cell to = Next(from, side);
    if (stopped || !Has(runner.steps[side] & state.open[side], from) || !Has(Enterable(state), to)) return;
    state.covered |= Bit(to);
    if (Has(rules.dots, to)) state.covered |= Bit(rules.partners[to]);
    for (Cell swivel : Each{rules.swivels}) {
      const Mask square = SwivelSquare(swivel);
      if (!Has(square, from) || !Has(square, to)) continue;
      // In the square of (0,0), (1,0), (0,1) and (1,1), a step from (0,0) to (1,0) closes
      // (0,0)-(0,1) and (1,0)-(1,1), and leaves the edge opposite to the step open.
      for (Cell end : {from, to}) Close(state.open, end, FirstOf(Around(Bit(end)) & square & ~Bit(from) & ~Bit(to)));
    }

    Path& path = paths[ribbon];
    // Taken before the push, so it leaves out the new cell: at an exit it is the number of cells
    // without the exit.
    const auto length = std::ssize(path);
    path.push_back(to);
    if (Has(rules.exits, to)) {
      if (length >= options.shortest && !(runner.passengers & ~state.covered)) Begin(ribbon + 1, state);
    } else if (length < options.longest) {
      const bool straight = Has(rules.crossings, to) || Has(rules.doors[side], from);
      Extend(ribbon, state, straight ? std::optional(side) : std::nullopt);
    }
    path.pop_back();
  }

  // A covered crossing stays enterable, so a path may go over it again.
  Mask Enterable(const State& state) const { return ((rules.blocks | rules.exits) & ~state.covered) | rules.crossings; }

  /// False when a cell has become a dead end, or is cut off from the ribbons that may cover it.
  bool IsHopeful(int ribbon, Cell head, const State& state) const {
    const Mask enterable = Enterable(state);
    // Dots are left out because a path over the partner covers them without entering them.
    const Mask wanted = rules.blocks & ~state.covered & ~rules.crossings & ~rules.dots;
    Mask ends = enterable | Bit(head);
    for (std::size_t later = ribbon + 1; later < paths.size(); ++later) ends |= Bit(rules.runners[later].start);
    Mask one = 0;
    Mask two = 0;
    for (Side side : kSides) {
      const Mask linked = state.open[side] & Shift(ends, Opposite(side));
      // Must come before the update of one, or a cell's first link would count as its second. A
      // wanted cell needs two: one to enter by and one to leave by.
      two |= one & linked;
      one |= linked;
    }
    if (wanted & ~two) return false;

    // Floods the enterable cells from the head and from each later start. It ignores the rule of
    // going straight on and what the ribbons take from each other, so it reaches too much rather
    // than too little, and only hopeless states fail.
    Mask reachedByAny = 0;
    for (int index = ribbon; index < std::ssize(paths); ++index) {
      const Rules::Runner& runner = rules.runners[index];
      Mask reached = Bit(index == ribbon ? head : runner.start);
      for (Mask front = reached; front; reached |= front) {
        Mask next = 0;
        for (Side side : kSides) next |= Shift(front & runner.steps[side] & state.open[side], side);
        front = next & enterable & ~reached;
      }
      if (!(reached & rules.exits) || (runner.passengers & wanted & ~reached)) return false;
      reachedByAny |= reached;
    }
    return !((wanted | (rules.exits & ~state.covered)) & ~reachedByAny);
  }

  const Rules& rules;
  const std::function<bool(const Solution&)>& visit;
  SearchOptions options;
  Solution paths;
  bool stopped = false;
};

}  // namespace

void ForEachCover(const Rules& rules, const std::function<bool(const Solution&)>& visit, SearchOptions options) {
  CoverSearch(rules, visit, options).Run();
}

std::vector<Solution> FindCovers(const Rules& rules, std::int64_t limit) {
  std::vector<Solution> covers;
  ForEachCover(rules, [&](const Solution& cover) {
    covers.push_back(cover);
    return std::ssize(covers) < limit;
  });
  return covers;
}

std::vector<Solution> FindSolutions(const Rules& rules, std::int64_t limit, Dice* dice) {
  std::vector<Solution> solutions;
  const Position start = rules.Start();
  const auto keep = [&](const Solution& cover) {
    if (rules.CanFinish(start, cover)) solutions.push_back(cover);
    // Covers that cannot be finished do not count towards the limit, so the search goes on past
    // them.
    return std::ssize(solutions) < limit;
  };
  ForEachCover(rules, keep, {.dice = dice});
  return solutions;
}

std::int64_t CountSolutions(const Rules& rules, std::int64_t limit) {
  std::int64_t count = 0;
  const Position start = rules.Start();
  ForEachCover(rules, [&](const Solution& cover) {
    if (rules.CanFinish(start, cover)) ++count;
    return count < limit;
  });
  return count;
}

}  // namespace tavrin::levels
