#include "levels/model/difficulty.h"

#include <algorithm>
#include <numeric>
#include <optional>

#include "levels/model/search.h"

namespace tavrin::levels {
namespace {

/// More solutions than this add nothing to the measure.
constexpr int kSolutionsConsidered = 256;
/// A guess that fails within so many moves is seen through before a free choice is made.
constexpr int kShortTrial = 3;

/// A set of links. The largest board has 58 between its blocks, and one for each exit.
using Links = std::uint64_t;
/// A bit for each ribbon.
using Owners = unsigned;

/// What the solver has pencilled in.
struct Marks {
  Links track = 0;
  Links ruledOut = 0;

  Links Settled() const { return track | ruledOut; }
  bool Allow(Links solution) const { return !(track & ~solution) && !(ruledOut & solution); }
  bool operator==(const Marks&) const = default;
};

/// The lengths of track that the marks make, each with what is known of the ribbon that it belongs to.
class Chains final {
 public:
  struct Chain {
    Mask cells;
    Owners owners;
  };

  explicit Chains(const std::array<Owners, kCellCount>& owners) {
    for (Cell cell = 0; cell < kCellCount; ++cell) chains[cell] = {Bit(cell), owners[cell]};
    std::iota(indexOf.begin(), indexOf.end(), 0);
  }

  Chain& Of(Cell cell) { return chains[indexOf[cell]]; }

  void Join(Cell a, Cell b, Owners allowed) {
    const Chain joined = Of(b);
    Of(a) = {Of(a).cells | joined.cells, Of(a).owners & joined.owners & allowed};
    for (Cell cell : Each{joined.cells}) indexOf[cell] = indexOf[a];
  }

 private:
  std::array<Chain, kCellCount> chains;
  std::array<int, kCellCount> indexOf;
};

/// The board as a person reasons about it: not ribbon by ribbon, but link by link, wherever something is forced.
class Reasoner final {
 public:
  explicit Reasoner(const Puzzle& puzzle) : rules(puzzle), starts(puzzle.Starts()) {
    nodes = (rules.blocks & ~rules.crossings) | rules.exits;
    for (Cell cell : Each{rules.blocks & nodes}) {
      for (Side side : kSides) AddLink(cell, side);
    }
    for (int ribbon = 0; ribbon < std::ssize(rules.runners); ++ribbon) {
      for (Cell cell : Each{nodes & ~starts}) cellOwners[cell] |= 1u << ribbon;
      cellOwners[rules.runners[ribbon].start] = 1u << ribbon;
    }
    for (int ribbon = 0; ribbon < std::ssize(rules.runners); ++ribbon) {
      for (Cell cell : Each{rules.runners[ribbon].passengers}) cellOwners[cell] = 1u << ribbon;
    }
    solutions.push_back(LinksOf(puzzle.StoredSolution()));
    for (const Solution& solution : FindSolutions(rules, kSolutionsConsidered)) solutions.push_back(LinksOf(solution));
  }

  Effort Solve() const {
    Effort effort;
    Marks marks{.track = tunnels};
    while (marks.Settled() != all) {
      if (MakeForcedMove(marks, effort)) continue;
      const std::optional<Trial> trial = EasiestTrial(marks);
      const Links free = FreeChoices(marks);
      Links link;
      if (free && (!trial || trial->moves > kShortTrial)) {
        link = Bit(FirstOf(free));
        ++effort.freeChoices;
      } else if (trial) {
        link = trial->link;
        ++effort.trials;
        effort.trialChoices += CountOf(all & ~marks.Settled());
        effort.trialMoves += trial->moves;
      } else {
        link = MostTelling(marks);
        ++effort.leaps;
      }
      Settle(marks, link);
    }
    return effort;
  }

 private:
  /// Two cells that track can join, directly or under crossings.
  struct Link {
    Cell from;
    Cell to;
    Side side;
    Owners owners;
  };
  struct Trial {
    Links link;
    int moves;
  };

  void AddLink(Cell from, Side side) {
    Owners owners = (1u << rules.runners.size()) - 1;
    Cell to = from;
    do {
      for (int ribbon = 0; ribbon < std::ssize(rules.runners); ++ribbon) {
        if (!Has(rules.runners[ribbon].steps[side], to)) owners &= ~(1u << ribbon);
      }
      to = Next(to, side);
    } while (owners && Has(rules.crossings, to));
    if (!owners || linkAt[from][side] || links.size() == 64) return;

    const Links link = Bit(static_cast<int>(links.size()));
    links.push_back({from, to, side, owners});
    all |= link;
    linkAt[from][side] = linkAt[to][Opposite(side)] = link;
    // A player takes it for granted that a crossing is there to be crossed.
    if (to != Next(from, side)) {
      tunnels |= link;
    } else if (Has(rules.doors[side], from)) {
      doors |= link;
    }
  }

  Links At(Cell cell) const { return linkAt[cell][0] | linkAt[cell][1] | linkAt[cell][2] | linkAt[cell][3]; }

  Links LinksOf(const Solution& solution) const {
    Links used = 0;
    for (const Path& path : solution) {
      for (std::size_t i = 1; i < path.size(); ++i) used |= linkAt[path[i - 1]][SideOf(path[i - 1], path[i])];
    }
    return used;
  }

  /// Marks all that follows at once from the marks. False if they are impossible.
  bool Sweep(Marks& marks) const {
    const Marks before = marks;
    PinSwivels(before, marks);
    return CountNeighbours(before, marks) && TraceChains(before, marks) && !(marks.track & marks.ruledOut);
  }

  /// Makes forced moves until none is left. False if they end in something impossible.
  bool Follow(Marks& marks) const {
    for (Marks before{.ruledOut = ~Links{0}}; marks != before;) {
      before = marks;
      if (!Sweep(marks)) return false;
    }
    return marks.Settled() != all || std::ranges::count(solutions, marks.track) > 0;
  }

  /// A person watches the heads, and looks further only when they show nothing.
  bool MakeForcedMove(Marks& marks, Effort& effort) const {
    Marks swept = marks;
    Sweep(swept);
    const Links found = (swept.Settled() ^ marks.Settled()) & all;
    if (!found) return false;
    const Links plain = found & AtHeads(marks);
    const Links taken = plain ? plain : found;
    effort.plainMoves += CountOf(plain & swept.track);
    effort.surveys += !plain;
    Settle(marks, taken);
    return true;
  }

  /// The links of the cells that track joins to a start.
  Links AtHeads(const Marks& marks) const {
    Links near = 0;
    for (Mask waiting = starts; waiting;) {
      const Cell cell = FirstOf(waiting);
      waiting &= waiting - 1;
      for (int index : Each{At(cell) & marks.track & ~near}) waiting |= Bit(links[index].from + links[index].to - cell);
      near |= At(cell);
    }
    return near;
  }

  /// Track enters and leaves every cell once; of two connected dots, just one.
  bool CountNeighbours(const Marks& marks, Marks& next) const {
    for (Cell cell : Each{nodes}) {
      const Links possible = At(cell) & ~marks.ruledOut;
      const Links laid = possible & marks.track;
      int wanted = Has(starts | rules.exits, cell) ? 1 : 2;
      if (Has(rules.dots, cell)) {
        const Links ofPartner = At(rules.partners[cell]) & ~marks.ruledOut;
        if (ofPartner & marks.track) {
          wanted = 0;
        } else if (!laid && CountOf(ofPartner) >= 2) {
          if (CountOf(possible) < 2) next.ruledOut |= possible;
          continue;
        }
      }
      if (CountOf(laid) > wanted || CountOf(possible) < wanted) return false;
      if (CountOf(laid) == wanted) next.ruledOut |= possible & ~laid;
      if (CountOf(possible) == wanted) next.track |= possible;
    }
    return true;
  }

  /// All track inside a swivel's square runs the same way.
  void PinSwivels(const Marks& marks, Marks& next) const {
    for (Cell cell : Each{rules.swivels}) {
      const Links across = linkAt[cell][kLeft] | linkAt[Next(cell, kUp)][kLeft];
      const Links along = linkAt[cell][kUp] | linkAt[Next(cell, kLeft)][kUp];
      if (marks.track & across) next.ruledOut |= along;
      if (marks.track & along) next.ruledOut |= across;
    }
  }

  /// Rules out the links that would close a loop, mix colours or end a ribbon too soon.
  bool TraceChains(const Marks& marks, Marks& next) const {
    Chains chains(cellOwners);
    // Doors come last: which way one is passed shows in the chains on its two sides.
    for (Links group : {marks.track & ~doors, marks.track & doors}) {
      for (int index : Each{group}) {
        const Link& link = links[index];
        if (!CanJoin(chains, link)) return false;
        if (Has(doors, index) && !PassDoor(chains, link, marks, next.track)) return false;
        chains.Join(link.from, link.to, link.owners);
      }
    }
    for (int index : Each{all & ~marks.Settled()}) {
      const Link& link = links[index];
      Links ignored = 0;
      if (!CanJoin(chains, link) || (Has(doors, index) && !PassDoor(chains, link, marks, ignored))) {
        next.ruledOut |= Bit(index);
      }
    }
    return next != marks || CanReachEverything(chains, marks);
  }

  bool CanJoin(Chains& chains, const Link& link) const {
    const Chains::Chain& a = chains.Of(link.from);
    const Chains::Chain& b = chains.Of(link.to);
    const Mask cells = a.cells | b.cells;
    const Owners owners = a.owners & b.owners & link.owners;
    if (a.cells == b.cells || !owners || CountOf(cells & rules.exits) > 1) return false;
    if (!(cells & starts) || !(cells & rules.exits)) return true;
    const Mask due = rules.runners.size() == 1 ? nodes & ~rules.dots : rules.runners[FirstOf(owners)].passengers;
    return !(due & ~cells);
  }

  /// Adds to `track` the straight run beyond a door, if the way through is known. False if neither way is left.
  bool PassDoor(Chains& chains, const Link& door, const Marks& marks, Links& track) const {
    const auto beyond = [&](Cell before, Cell after, Side side) -> std::optional<Links> {
      if ((chains.Of(before).cells & rules.exits) || (chains.Of(after).cells & starts)) return std::nullopt;
      const Links straight = linkAt[after][side] & ~marks.ruledOut;
      return straight || Has(rules.exits, after) ? std::optional(straight) : std::nullopt;
    };
    const std::optional<Links> forth = beyond(door.from, door.to, door.side);
    const std::optional<Links> back = beyond(door.to, door.from, Opposite(door.side));
    if (!forth || !back) track |= forth.value_or(0) | back.value_or(0);
    return forth || back;
  }

  /// False if some cell is cut off from every ribbon that may cover it, or a ribbon from every exit.
  bool CanReachEverything(Chains& chains, const Marks& marks) const {
    Mask reachedByAny = 0;
    for (int ribbon = 0; ribbon < std::ssize(rules.runners); ++ribbon) {
      Mask reached = Bit(rules.runners[ribbon].start);
      for (Mask waiting = reached; waiting;) {
        const Cell cell = FirstOf(waiting);
        waiting &= waiting - 1;
        for (int index : Each{At(cell) & ~marks.ruledOut}) {
          const Link& link = links[index];
          const Cell next = link.from + link.to - cell;
          if (Has(reached, next) || !Has(link.owners & chains.Of(next).owners, ribbon)) continue;
          reached |= Bit(next);
          waiting |= Bit(next);
        }
      }
      if (!(reached & rules.exits)) return false;
      reachedByAny |= reached;
    }
    return !(nodes & ~rules.dots & ~reachedByAny);
  }

  /// Marks these links as the stored solution has them.
  void Settle(Marks& marks, Links settled) const {
    marks.track |= settled & solutions.front();
    marks.ruledOut |= settled & ~solutions.front();
  }

  /// The marks with the guess about `link` that the stored solution does not bear out.
  Marks GuessWrong(Marks marks, Links link) const {
    (solutions.front() & link ? marks.ruledOut : marks.track) |= link;
    return marks;
  }

  /// The wrong guess that fails soonest.
  std::optional<Trial> EasiestTrial(const Marks& marks) const {
    std::optional<Trial> easiest;
    for (int index : Each{all & ~marks.Settled()}) {
      Marks guess = GuessWrong(marks, Bit(index));
      if (Follow(guess)) continue;
      const int moves = CountOf(guess.track & ~marks.track);
      if (!easiest || moves < easiest->moves) easiest = {Bit(index), moves};
    }
    return easiest;
  }

  Links FreeChoices(const Marks& marks) const {
    Links free = 0;
    for (Links solution : solutions) {
      if (marks.Allow(solution)) free |= solution ^ solutions.front();
    }
    return free;
  }

  /// The link from whose right guess the most follows.
  Links MostTelling(const Marks& marks) const {
    std::pair<int, Links> best{};
    for (int index : Each{all & ~marks.Settled()}) {
      Marks guess = marks;
      Settle(guess, Bit(index));
      Follow(guess);
      best = std::max(best, {CountOf(guess.Settled()), Bit(index)});
    }
    return best.second;
  }

  Rules rules;
  Mask starts;
  Mask nodes;
  std::vector<Link> links;
  std::array<std::array<Links, 4>, kCellCount> linkAt{};
  std::array<Owners, kCellCount> cellOwners{};
  Links all = 0;
  Links tunnels = 0;
  Links doors = 0;
  /// The stored one first.
  std::vector<Links> solutions;
};

}  // namespace

int Effort::Difficulty() const {
  return 1 + plainMoves / 10 + 2 * surveys + freeChoices + 2 * trials + (trialChoices + 2 * trialMoves) / 6 +
         20 * leaps;
}

Effort MeasureEffort(const Puzzle& puzzle) { return Reasoner(puzzle).Solve(); }

}  // namespace tavrin::levels
