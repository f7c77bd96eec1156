#pragma once

#include <fmt/format.h>

#include <algorithm>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "gameplay/solver/path_finder.h"
#include "levels/files/records.h"
#include "levels/model/rules.h"
#include "levels/proof/structure.h"

namespace tavrin::levels {

/// Whether the ribbons not drawn yet can be drawn, in some order and by any paths, to clear the level. It tries every
/// path, and so knows nothing of the finder's ways.
inline bool CanStillFinish(const Rules& rules, const Position& position) {
  if (position.drawn + 1 == 1u << rules.runners.size()) return rules.IsCleared(position);
  for (int ribbon = 0; ribbon < std::ssize(rules.runners); ++ribbon) {
    if (Has(position.drawn, ribbon)) continue;
    bool finished = false;
    rules.ForEachPath(position, ribbon, [&](const Path& path) {
      Position after = position;
      finished = rules.Draw(after, ribbon, path) && CanStillFinish(rules, after);
      return !finished;
    });
    if (finished) return true;
  }
  return false;
}

inline std::vector<Vector2Int> PointsOf(const Path& path) {
  std::vector<Vector2Int> points;
  std::ranges::transform(path, std::back_inserter(points), ToPosition);
  return points;
}

inline std::vector<Orientation> SwivelsOf(const Level& level, Mask vertical) {
  std::vector<Orientation> swivels;
  for (const auto& swivel : level.swivelWalls) {
    swivels.push_back(Has(vertical, ToCell(swivel.gridPosition)) ? Orientation::Vertical : Orientation::Horizontal);
  }
  return swivels;
}

struct Tally {
  int strokes = 0;
  int accepted = 0;
  /// Accepted, although the level can no longer be finished.
  int traps = 0;
  /// Refused, although it can.
  int refusals = 0;

  Tally& operator+=(const Tally& other) {
    strokes += other.strokes;
    accepted += other.accepted;
    traps += other.traps;
    refusals += other.refusals;
    return *this;
  }
};

/// Every path to an exit that a ribbon can draw is put before the game's exit check, which must accept it exactly when
/// the level can still be finished; the hints that follow must then clear it. After an accepted path the same is done
/// for each ribbon that is left, down to the given number of strokes.
class ExitCheckComparison final {
 public:
  explicit ExitCheckComparison(const Puzzle& puzzle)
      : level(ToLevel(puzzle)), rules(puzzle), unlocked(puzzle.Without(Mechanic::Plates)) {}

  void Run(int depth) {
    this->depth = depth;
    Explore(rules.Start());
  }

  Tally tally;
  std::vector<std::string> faults;

 private:
  struct Stroke {
    int ribbon;
    Path path;
    Mask verticalAfter;
  };

  // A stroke is drawn past the locks: another ribbon, drawn part of the way, may hold the plate meanwhile.
  void Explore(const Position& position) {
    for (int ribbon = 0; ribbon < std::ssize(rules.runners); ++ribbon) {
      if (Has(position.drawn, ribbon)) continue;
      unlocked.ForEachPath(position, ribbon, [&](const Path& path) {
        Position after = position;
        unlocked.Draw(after, ribbon, path);
        strokes.push_back({ribbon, path, after.vertical});
        Judge(after);
        strokes.pop_back();
        return true;
      });
    }
  }

  void Judge(const Position& position) {
    solver::PathFinder finder;
    finder.Init(level);
    const auto search = [&](const Stroke& stroke) {
      return finder.Search(level.ribbons[stroke.ribbon].color, PointsOf(stroke.path),
                           SwivelsOf(level, stroke.verticalAfter));
    };
    for (std::size_t i = 0; i + 1 < strokes.size(); ++i) {
      if (!search(strokes[i])) throw std::runtime_error("the exit check now refuses an exit that it accepted");
    }
    const bool accepted = search(strokes.back());
    const bool finishable = CanStillFinish(rules, position);
    ++tally.strokes;
    tally.accepted += accepted;
    if (accepted != finishable) {
      ++(accepted ? tally.traps : tally.refusals);
      faults.push_back(fmt::format("it {} {}", accepted ? "accepts" : "refuses", Described()));
      return;
    }
    if (!accepted) return;

    std::map<int, Path> hints;
    for (int ribbon = 0; ribbon < std::ssize(rules.runners); ++ribbon) {
      if (Has(position.drawn, ribbon)) continue;
      std::ranges::transform(finder.Path(level.ribbons[ribbon].color), std::back_inserter(hints[ribbon]), ToCell);
    }
    if (!HintsClear(position, hints)) faults.push_back("its hints do not clear the level after " + Described());
    if (std::ssize(strokes) < depth) Explore(position);
  }

  bool HintsClear(const Position& position, const std::map<int, Path>& hints) const {
    std::vector<int> order;
    for (const auto& entry : hints) order.push_back(entry.first);
    do {
      Position after = position;
      const auto draw = [&](int ribbon) { return rules.Draw(after, ribbon, hints.at(ribbon)); };
      if (std::ranges::all_of(order, draw) && rules.IsCleared(after)) return true;
    } while (std::ranges::next_permutation(order).found);
    return false;
  }

  std::string Described() const {
    std::string text;
    for (const Stroke& stroke : strokes) text += fmt::format(" [{}]", Describe(stroke.path));
    return text;
  }

  Level level;
  Rules rules;
  Rules unlocked;
  int depth = 1;
  std::vector<Stroke> strokes;
};

}  // namespace tavrin::levels
