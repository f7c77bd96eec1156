#include "levels/proof/traps.h"

#include <fmt/format.h>

#include <algorithm>
#include <set>

#include "levels/model/search.h"

namespace tavrin::levels {
namespace {

bool Follows(const Solution& cover, std::span<const Stroke> strokes) {
  return std::ranges::all_of(strokes, [&](const Stroke& stroke) { return cover[stroke.ribbon] == stroke.path; });
}

std::vector<Solution> LooseCovers(const Puzzle& puzzle) {
  return FindCovers(Rules::OfExitCheck(puzzle), kMaxLooseCovers + 1);
}

class WorstExitCheck final : public ExitCheck {
 public:
  WorstExitCheck(Solution stored, std::span<const Solution> covers) : stored(std::move(stored)), covers(covers) {}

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
  std::span<const Solution> covers;
};

class TrapSearch final {
 public:
  TrapSearch(const Puzzle& puzzle, std::span<const Solution> covers, ExitCheck& check)
      : rules(puzzle),
        unlocked(puzzle.Without(Mechanic::Plates)),
        covers(covers),
        check(check),
        drawn(puzzle.tracks.size()) {}

  Flaw Run() {
    if (std::ssize(covers) > kMaxLooseCovers) return "the exit check sees too many solutions to prove them all";
    return Explore(rules.Start());
  }

 private:
  Flaw Explore(const Position& position) {
    std::set<std::pair<int, Path>> candidates;
    for (const Solution& cover : covers) {
      if (!Follows(cover, strokes)) continue;
      for (int ribbon = 0; ribbon < std::ssize(cover); ++ribbon) {
        if (!Has(position.drawn, ribbon)) candidates.emplace(ribbon, cover[ribbon]);
      }
    }
    const Mask loose = rules.swivels & ~position.pinned;
    Mask turned = 0;
    do {
      for (const auto& [ribbon, path] : candidates) {
        if (Flaw flaw = Try(position, {ribbon, path, position.vertical ^ turned})) return flaw;
      }
      // The next subset of the loose swivels.
      turned = (turned - loose) & loose;
    } while (turned);
    return std::nullopt;
  }

  Flaw Try(Position position, const Stroke& stroke) {
    position.vertical = stroke.vertical;
    if (!unlocked.Draw(position, stroke.ribbon, stroke.path)) return std::nullopt;
    strokes.push_back(stroke);
    drawn[stroke.ribbon] = stroke.path;
    Flaw flaw = seen.emplace(drawn, position.vertical).second ? Judge(position) : std::nullopt;
    drawn[stroke.ribbon].clear();
    strokes.pop_back();
    return flaw;
  }

  Flaw Judge(const Position& position) {
    const std::optional<std::vector<Solution>> hints = check.Judge(strokes);
    if (!hints) return std::nullopt;
    for (const Solution& hint : *hints) {
      if (rules.CanFinish(position, hint)) continue;
      std::string flaw = "a trap: the exit check accepts";
      for (const Stroke& stroke : strokes) flaw += fmt::format(" [{}]", Describe(stroke.path));
      return flaw + (strokes.size() == drawn.size() ? ", which does not clear the level"
                                                    : ", and its hints then cannot be drawn to clear the level");
    }
    return Explore(position);
  }

  Rules rules;
  /// Strokes pass the locks: a ribbon drawn part of the way can hold any plate down meanwhile.
  Rules unlocked;
  std::span<const Solution> covers;
  ExitCheck& check;
  std::vector<Stroke> strokes;
  /// The strokes' paths by ribbon, whatever their order.
  Solution drawn;
  std::set<std::pair<Solution, Mask>> seen;
};

}  // namespace

Flaw FindTrap(const Puzzle& puzzle, ExitCheck& check) {
  const std::vector<Solution> covers = LooseCovers(puzzle);
  return TrapSearch(puzzle, covers, check).Run();
}

Flaw FindTrapForAnyExitCheck(const Puzzle& puzzle) {
  const std::vector<Solution> covers = LooseCovers(puzzle);
  WorstExitCheck check(puzzle.StoredSolution(), covers);
  return TrapSearch(puzzle, covers, check).Run();
}

}  // namespace tavrin::levels
