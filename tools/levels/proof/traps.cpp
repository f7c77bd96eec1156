/*
 * Looks depth-first for strokes that an exit check accepts but that can no longer end in a cleared
 * level. The two proofs share one search and differ in the check and in the source of paths.
 * Explore sets the free swivels and asks that source for paths; Try draws one, has it judged,
 * tests the hints and calls Explore again. The strokes so far are shared state that Try restores
 * before it returns, and the first trap ends the search.
 */
#include "levels/proof/traps.h"

#include <fmt/format.h>

#include <algorithm>
#include <set>

#include "levels/model/search.h"

namespace tavrin::levels {
namespace {

/// With more covers than this under the exit check's rules, the quick proof gives up.
constexpr int kMostLooseCovers = 200;

using PathVisitor = std::function<bool(const Path&)>;
/// Calls the visitor, until it answers false, with the paths worth trying for a ribbon after these strokes.
using PathSource = std::function<void(const Rules&, const Position&, std::span<const Stroke>, int, const PathVisitor&)>;

class WorstExitCheck final : public ExitCheck {
 public:
  WorstExitCheck(Solution stored, std::span<const Solution> covers) : stored(std::move(stored)), covers(covers) {}

  // Strokes along the stored solution get it as their sole hint, others get every cover that
  // agrees with them.
  std::optional<std::vector<Solution>> Judge(std::span<const Stroke> strokes) override {
    if (Follows(stored, strokes)) return std::vector<Solution>{stored};
    std::vector<Solution> hints;
    for (const Solution& cover : covers) {
      if (Follows(cover, strokes)) hints.push_back(cover);
    }
    return hints;
  }

 private:
  Solution stored;
  // Not owned, so the covers have to outlive this check.
  std::span<const Solution> covers;
};

class TrapSearch final {
 public:
  TrapSearch(const Puzzle& puzzle, ExitCheck& check, PathSource paths)
      : rules(puzzle),
        unlocked(puzzle.Without(Mechanic::Plates)),
        check(check),
        paths(std::move(paths)),
        drawn(puzzle.tracks.size()) {}

  Flaw Run() {
    Explore(rules.Start());
    return trap;
  }

 private:
  void Explore(Position position) {
    const Mask loose = rules.swivels & ~position.pinned;
    Mask vertical = 0;
    // Pinned swivels keep their state while the loose ones take every combination. With loose
    // 0b101, vertical runs 000, 001, 100, 101 and then wraps to 0, which ends the loop; with none
    // loose the body runs once.
    do {
      position.vertical = (position.vertical & ~loose) | vertical;
      for (int ribbon = 0; ribbon < std::ssize(drawn) && !trap; ++ribbon) {
        if (Has(position.drawn, ribbon)) continue;
        paths(unlocked, position, strokes, ribbon, [&](const Path& path) {
          Try(position, ribbon, path);
          return !trap;
        });
      }
      // The next subset of the loose swivels.
      vertical = (vertical - loose) & loose;
    } while (vertical);
  }

  void Try(Position position, int ribbon, const Path& path) {
    // The position is this call's own copy, so only the strokes and drawn paths need undoing
    // below.
    if (!unlocked.Draw(position, ribbon, path)) return;
    strokes.push_back({ribbon, path, position.vertical});
    drawn[ribbon] = path;
    if (const auto hints = check.Judge(strokes)) {
      // Hints are tested with the plates in force, unlike the drawing above. An accepted stroke
      // with no hints passes.
      const auto clears = [&](const Solution& hint) { return rules.CanFinish(position, hint); };
      if (!std::ranges::all_of(*hints, clears)) {
        trap = DescribeTrap();
      } else if (explored.emplace(drawn, position.vertical & position.pinned).second) {
        Explore(position);
      }
    }
    drawn[ribbon].clear();
    strokes.pop_back();
  }

  std::string DescribeTrap() const {
    std::string text = "a trap: the exit check accepts";
    for (const Stroke& stroke : strokes) text += fmt::format(" [{}]", Describe(stroke.path));
    return text + (strokes.size() == drawn.size() ? ", which does not clear the level"
                                                  : ", and its hints then cannot be drawn to clear the level");
  }

  Rules rules;
  /// Strokes pass the locks: a ribbon drawn part of the way can hold any plate down meanwhile.
  Rules unlocked;
  ExitCheck& check;
  PathSource paths;
  std::vector<Stroke> strokes;
  /// The strokes' paths by ribbon, whatever their order.
  Solution drawn;
  // Drawn paths with the state of the pinned swivels. Ribbon 0 then 1 and ribbon 1 then 0 can give
  // the same key and are then continued once; loose swivels are left out because Explore sets them
  // every way again.
  std::set<std::pair<Solution, Mask>> explored;
  Flaw trap;
};

}  // namespace

// The swivels recorded in a stroke are not compared, and an empty list of strokes follows any
// solution.
bool Follows(const Solution& solution, std::span<const Stroke> strokes) {
  return std::ranges::all_of(strokes, [&](const Stroke& stroke) { return solution[stroke.ribbon] == stroke.path; });
}

Flaw FindTrap(const Puzzle& puzzle, ExitCheck& check) {
  const auto everyPath = [](const Rules& rules, const Position& position, auto, int ribbon, const PathVisitor& visit) {
    rules.ForEachPath(position, ribbon, visit);
  };
  return TrapSearch(puzzle, check, everyPath).Run();
}

Flaw FindTrapForAnyExitCheck(const Puzzle& puzzle) {
  // Asking for one more than the limit tells 200 covers, which are still searched, from 201, which
  // are not.
  const std::vector<Solution> covers = FindCovers(Rules::OfExitCheck(puzzle), kMostLooseCovers + 1);
  if (std::ssize(covers) > kMostLooseCovers) return "the exit check sees too many solutions";
  const auto pathsOfCovers = [&](auto&, auto&, std::span<const Stroke> strokes, int ribbon, const PathVisitor& visit) {
    std::set<Path> paths;
    for (const Solution& cover : covers) {
      if (Follows(cover, strokes)) paths.insert(cover[ribbon]);
    }
    for (const Path& path : paths) {
      if (!visit(path)) return;
    }
  };
  WorstExitCheck check(puzzle.StoredSolution(), covers);
  return TrapSearch(puzzle, check, pathsOfCovers).Run();
}

}  // namespace tavrin::levels
