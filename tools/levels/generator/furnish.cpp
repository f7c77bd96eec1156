#include "levels/generator/furnish.h"

#include <algorithm>

#include "levels/model/search.h"
#include "levels/proof/structure.h"
#include "levels/proof/traps.h"

namespace tavrin::levels {
namespace {

/// How many solutions a new piece is weighed against, and how many places are weighed.
constexpr int kRivals = 24;
constexpr int kPlacesWeighed = 6;
constexpr int kMostPassengers = 3;

/// The pieces that rule solutions out.
constexpr std::array kObstacles{Mechanic::Swivels,       Mechanic::Doors, Mechanic::ColoredWalls,
                                Mechanic::ColoredBlocks, Mechanic::Walls, Mechanic::Passengers};

class Furnisher final {
 public:
  Furnisher(Puzzle& puzzle, MechanicSet mechanics, Dice& dice)
      : puzzle(puzzle), stored(puzzle.StoredSolution()), mechanics(mechanics), dice(dice) {}

  bool Run(int maxSolutions) {
    if (mechanics.Has(Mechanic::Swivels) && !AddBest({Mechanic::Swivels}, Rivals())) return false;
    if (mechanics.Has(Mechanic::Passengers)) SeatPassengers();
    const int mostPieces = 2 + CountOf(puzzle.blocks) / 3;
    for (;;) {
      const std::vector<Solution> rivals = Rivals();
      if (AddBest(Missing(), rivals)) continue;
      if (std::ssize(rivals) <= maxSolutions) break;
      if (std::ssize(puzzle.pieces) > mostPieces || !AddBest(mechanics, rivals)) return false;
    }
    if (mechanics.Has(Mechanic::Plates)) AddPlates();
    const std::int64_t solutions = CountSolutions(Rules(puzzle));
    while (const auto idle = FindIdlePiece(puzzle, solutions)) puzzle = puzzle.Without(*idle);
    std::ranges::sort(puzzle.pieces);
    return puzzle.Mechanics() == mechanics && std::ssize(puzzle.pieces) <= mostPieces &&
           !FindTrapForAnyExitCheck(puzzle);
  }

 private:
  MechanicSet Missing() const {
    const MechanicSet present = puzzle.Mechanics();
    MechanicSet missing;
    for (Mechanic kind : mechanics.List()) {
      if (!present.Has(kind)) missing.Add(kind);
    }
    return missing;
  }

  /// A piece that a looser exit check does not know can safely rule out only a cover that differs from the answer in
  /// one ribbon. Were there a second, that one could be drawn and would be accepted, and the level be lost.
  bool DiffersInOneRibbon(const Solution& cover) const {
    int differing = 0;
    for (std::size_t ribbon = 0; ribbon < cover.size(); ++ribbon) differing += cover[ribbon] != stored[ribbon];
    return differing == 1;
  }

  /// Some of the solutions, and of the false ones that a looser exit check would lead a player into.
  std::vector<Solution> Rivals() {
    const Rules real(puzzle);
    const Rules loose = Rules::OfExitCheck(puzzle);
    std::vector<Solution> rivals;
    const auto keep = [&](const Solution& cover) {
      const Rules& judge = DiffersInOneRibbon(cover) ? real : loose;
      if (judge.CanFinish(judge.Start(), cover)) rivals.push_back(cover);
      return std::ssize(rivals) < kRivals;
    };
    ForEachCover(loose, keep, {.dice = &dice});
    return rivals;
  }

  /// Adds one of the places at random, if one has room.
  void AddAny(std::vector<Piece> places) {
    std::erase_if(places, [&](const Piece& piece) { return !HasRoom(puzzle, puzzle.pieces.size(), piece); });
    if (!places.empty()) puzzle.pieces.push_back(dice.Pick(places));
  }

  /// No train should run empty, and a long ride has more stops.
  void SeatPassengers() {
    for (const Track& track : puzzle.tracks) {
      const int most = std::clamp(static_cast<int>(track.path.size()) / 5, 1, kMostPassengers);
      for (int count = dice.Between(1, most); count > 0; --count) {
        std::vector<Piece> places;
        ListPassengers(track, places);
        AddAny(std::move(places));
      }
    }
  }

  /// Each plate lies on one ribbon's way and opens the next one's exit, so that they have an order to find.
  void AddPlates() {
    const int ribbons = static_cast<int>(puzzle.tracks.size());
    const int plates = ribbons > 2 && dice.Percent(35) ? 2 : 1;
    const int first = dice.Below(ribbons);
    for (int plate = 0; plate < plates; ++plate) {
      const Cell exit = stored[(first + plate + 1) % ribbons].back();
      std::vector<Piece> places;
      for (Cell cell : stored[(first + plate) % ribbons]) places.push_back({Mechanic::Plates, cell, exit});
      AddAny(std::move(places));
    }
  }

  /// Of a few random places for these kinds of piece, takes the one that rules out the most rivals.
  bool AddBest(MechanicSet kinds, const std::vector<Solution>& rivals) {
    std::array order = kObstacles;
    dice.Shuffle(order);
    for (Mechanic kind : order) {
      if (kinds.Has(kind) && AddBestOf(PlacesFor(kind), rivals)) return true;
    }
    return false;
  }

  bool AddBestOf(std::vector<Piece> places, const std::vector<Solution>& rivals) {
    dice.Shuffle(places);
    const Rules before = Rules::OfExitCheck(puzzle);
    const Piece* best = nullptr;
    std::ptrdiff_t mostRuledOut = 0;
    int weighed = 0;
    for (const Piece& piece : places) {
      if (!HasRoom(puzzle, puzzle.pieces.size(), piece)) continue;
      Rules rules = before;
      rules.Add(piece);
      if (!SuitsEveryOrder(rules)) continue;
      const auto ruledOut = [&](const Solution& rival) {
        return (IsKnownToExitCheck(piece.kind) || DiffersInOneRibbon(rival)) && !rules.CanFinish(rules.Start(), rival);
      };
      const std::ptrdiff_t count = std::ranges::count_if(rivals, ruledOut);
      if (count > mostRuledOut) std::tie(best, mostRuledOut) = std::pair{&piece, count};
      if (count > 0 && ++weighed == kPlacesWeighed) break;
    }
    if (best) puzzle.pieces.push_back(*best);
    return best;
  }

  /// Only a lock may ask for an order: a right path refused for being early would look like a fault. So each stored
  /// path must be drawable as the last.
  bool SuitsEveryOrder(const Rules& rules) const {
    const int ribbons = static_cast<int>(stored.size());
    for (int first = 0; first < (rules.swivels ? ribbons : 1); ++first) {
      Position position = rules.Start();
      for (int turn = 0; turn < ribbons; ++turn) {
        const int ribbon = (first + turn) % ribbons;
        if (!rules.Draw(position, ribbon, stored[ribbon])) return false;
      }
      // A swivel that the answer never pushes is just a wall.
      if ((position.vertical ^ rules.verticalAtStart) != rules.swivels) return false;
    }
    return true;
  }

  void ListPassengers(const Track& track, std::vector<Piece>& places) const {
    Mask seated = 0;
    for (const Piece& piece : puzzle.pieces) {
      if (piece.kind == Mechanic::Passengers && piece.color == track.color) seated |= Bit(piece.cell);
    }
    if (CountOf(seated) == kMostPassengers) return;
    for (Cell cell : Each{CellsOf(Path(track.path.begin() + 2, track.path.end())) & ~Around(seated)}) {
      places.push_back({.kind = Mechanic::Passengers, .cell = cell, .color = track.color});
    }
  }

  /// A door goes where a stored path passes it, or it would never open.
  void ListDoors(const Path& path, std::vector<Piece>& places) const {
    for (std::size_t i = 2; i < path.size(); ++i) {
      places.push_back({Mechanic::Doors, std::min(path[i - 2], path[i - 1]), std::max(path[i - 2], path[i - 1])});
    }
  }

  std::vector<Piece> PlacesFor(Mechanic kind) const {
    std::vector<Piece> places;
    for (Cell cell : Each{puzzle.blocks}) {
      for (bool up : {false, true}) {
        const Cell next = Next(cell, up ? kUp : kRight);
        if (kind == Mechanic::Walls) places.push_back({kind, cell, next});
        for (const Track& track : puzzle.tracks) {
          if (kind == Mechanic::ColoredWalls) places.push_back({kind, cell, next, track.color});
        }
        if (kind == Mechanic::Swivels) places.push_back({.kind = kind, .cell = cell, .vertical = up});
      }
      for (const Track& track : puzzle.tracks) {
        if (kind == Mechanic::ColoredBlocks) places.push_back({.kind = kind, .cell = cell, .color = track.color});
      }
    }
    for (const Track& track : puzzle.tracks) {
      if (kind == Mechanic::Passengers) ListPassengers(track, places);
      if (kind == Mechanic::Doors) ListDoors(track.path, places);
    }
    return places;
  }

  Puzzle& puzzle;
  Solution stored;
  MechanicSet mechanics;
  Dice& dice;
};

}  // namespace

bool Furnish(Puzzle& puzzle, MechanicSet mechanics, int maxSolutions, Dice& dice) {
  return Furnisher(puzzle, mechanics, dice).Run(maxSolutions);
}

}  // namespace tavrin::levels
