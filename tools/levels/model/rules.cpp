/*
 * Turns a puzzle into masks of permitted steps and plays ribbons on them. The constructor gives
 * each runner its own steps, which the pieces then narrow; what depends on the state of play is
 * tested in `Step` against a `Position`. Whole paths, the search for paths and the search for
 * orders all go through `Step`. The rules stay unchanged meanwhile, and searches branch by copying
 * the position.
 */
#include "levels/model/rules.h"

#include <algorithm>
#include <numeric>

namespace tavrin::levels {
namespace {

void KeepOut(Steps& steps, Cell cell) {
  // Both the steps out of the cell and those of its neighbours into it go.
  for (Side side : kSides) steps[side] &= ~(Bit(cell) | Shift(Bit(cell), Opposite(side)));
}

}  // namespace

bool IsKnownToExitCheck(Mechanic mechanic) {
  return !MechanicSet{Mechanic::ColoredWalls, Mechanic::Doors, Mechanic::Plates}.Has(mechanic);
}

// The cells must be neighbours, as `SideOf` names some side for any pair.
void Close(Steps& steps, Cell a, Cell b) {
  steps[SideOf(a, b)] &= ~Bit(a);
  steps[SideOf(b, a)] &= ~Bit(b);
}

Rules::Rules(const Puzzle& puzzle)
    : blocks(puzzle.blocks), exits(puzzle.Exits()), crossings(puzzle.Crossings()), required(puzzle.blocks) {
  for (Side side : kSides) open[side] = blocks & Shift(blocks | exits, Opposite(side));
  // Runners copy `open`, so they must exist before the pieces are added.
  for (const Track& track : puzzle.tracks) runners.push_back({track.color, track.path.front(), track.entry, open});
  for (const Piece& piece : puzzle.pieces) Add(piece);
}

Rules Rules::OfExitCheck(Puzzle puzzle) {
  std::erase_if(puzzle.pieces, [](const Piece& piece) { return !IsKnownToExitCheck(piece.kind); });
  Rules rules(puzzle);
  // Crossings can still be crossed twice here, but may stay bare.
  rules.required &= ~rules.crossings;
  return rules;
}

void Rules::Add(const Piece& piece) {
  switch (piece.kind) {
    case Mechanic::Passengers:
      for (Runner& runner : runners) {
        if (runner.color == piece.color) {
          runner.passengers |= Bit(piece.cell);
        } else {
          KeepOut(runner.steps, piece.cell);
        }
      }
      break;
    case Mechanic::Walls:
      // The runners hold copies of `open`, so a plain wall has to be taken out of both.
      Close(open, piece.cell, piece.other);
      for (Runner& runner : runners) Close(runner.steps, piece.cell, piece.other);
      break;
    case Mechanic::ColoredBlocks:
      for (Runner& runner : runners) {
        if (runner.color == piece.color) KeepOut(runner.steps, piece.cell);
      }
      break;
    case Mechanic::ColoredWalls:
      for (Runner& runner : runners) {
        if (runner.color == piece.color) Close(runner.steps, piece.cell, piece.other);
      }
      break;
    case Mechanic::Plates:
      locks.push_back({piece.cell, piece.other});
      break;
    case Mechanic::Swivels:
      swivels |= Bit(piece.cell);
      if (piece.vertical) verticalAtStart |= Bit(piece.cell);
      break;
    case Mechanic::Doors:
      doors[SideOf(piece.cell, piece.other)] |= Bit(piece.cell);
      doors[SideOf(piece.other, piece.cell)] |= Bit(piece.other);
      break;
    case Mechanic::ConnectedDots:
      dots |= Bit(piece.cell) | Bit(piece.other);
      partners[piece.cell] = static_cast<std::int8_t>(piece.other);
      partners[piece.other] = static_cast<std::int8_t>(piece.cell);
      break;
    case Mechanic::Holes:
    case Mechanic::Crossings:
      break;
  }
}

Position Rules::Start() const {
  Position position{.vertical = verticalAtStart};
  for (const Runner& runner : runners) Cover(position, runner.start);
  return position;
}

void Rules::Cover(Position& position, Cell cell) const {
  position.track |= Bit(cell);
  position.covered |= Bit(cell);
  // The partner counts as covered but not as track: no ribbon may enter it, yet it does not hold a
  // swivel.
  if (Has(dots, cell)) position.covered |= Bit(partners[cell]);
}

// `index` must be at least 1. A refusal can come after a swivel has turned, so the position is
// then of no further use.
bool Rules::Step(Position& position, const Runner& runner, std::span<const Cell> path, std::size_t index) const {
  const Cell from = path[index - 1];
  const Cell to = path[index];
  // A ribbon goes straight over a crossing, and from one on its start straight on from where it comes in.
  const Cell before = index > 1 ? path[index - 2] : Next(from, runner.entry);
  // Equal differences mean a straight line: from 16 over a crossing at 17, only 18 is allowed.
  if (Has(crossings, from) && to - from != from - before) return false;
  const Side side = SideOf(from, to);
  const bool sideways = IsSideways(side);
  const Mask both = Bit(from) | Bit(to);
  if (!Has(runner.steps[side], from) || (position.leaves[sideways] & both)) return false;
  // A crossing's used axis needs no record: the cells at both its ends are taken.
  if (Has(position.covered & ~(crossings & ~dots), to)) return false;
  for (const Lock& lock : locks) {
    if (lock.locked == to && !Has(position.covered, lock.plate)) return false;
  }
  for (Cell swivel : Each{swivels}) {
    const Mask square = SwivelSquare(swivel);
    if ((square & both) != both) continue;
    // A vertical wall bars sideways steps and a level one bars steps up and down, so equality
    // means that the wall must turn first. Track on either cell beside `from` in the square
    // prevents that.
    if (Has(position.vertical, swivel) == sideways) {
      if (Around(Bit(from)) & square & position.track) return false;
      position.vertical ^= Bit(swivel);
    }
    position.pinned |= Bit(swivel);
  }
  // After a step right through a door, `leaves[0]` holds the entered cell. Steps up or down that
  // touch it are refused from then on, so the ribbon has to go straight on.
  if (Has(doors[side], from)) position.leaves[!sideways] |= Bit(to);
  Cover(position, to);
  return true;
}

bool Rules::Draw(Position& position, int ribbon, const Path& path) const {
  const Runner& runner = runners[ribbon];
  if (path.size() < 2 || path.front() != runner.start || !Has(exits, path.back())) return false;
  for (std::size_t i = 1; i < path.size(); ++i) {
    // The neighbour test comes first because `Step` takes the side from the cell numbers alone.
    if (!Has(Around(Bit(path[i - 1])), path[i]) || !Step(position, runner, path, i)) return false;
  }
  position.drawn |= 1u << ribbon;
  return true;
}

void Rules::ForEachPath(const Position& position, int ribbon, const std::function<bool(const Path&)>& visit) const {
  Path path{runners[ribbon].start};
  Wander(position, runners[ribbon], path, visit);
}

// Goes depth first, with a copy of the position for each branch but one shared path. A visitor
// that wants to keep the path must copy it. False means that the visitor asked to stop; a refused
// step just moves on to the next side.
bool Rules::Wander(const Position& position, const Runner& runner, Path& path,
                   const std::function<bool(const Path&)>& visit) const {
  const Cell head = path.back();
  if (Has(exits, head)) return visit(path);
  for (Side side : kSides) {
    Position after = position;
    path.push_back(Next(head, side));
    const bool goOn = !Step(after, runner, path, path.size() - 1) || Wander(after, runner, path, visit);
    path.pop_back();
    if (!goOn) return false;
  }
  return true;
}

bool Rules::IsCleared(const Position& position) const {
  // With three ribbons drawn, `drawn` is 7, and 7 + 1 equals 1 << 3.
  return position.drawn + 1 == 1u << runners.size() && !(required & ~position.covered);
}

bool Rules::CanFinish(const Position& position, const Solution& paths) const {
  // Without these, a ribbon refused now would be refused in any order, so trying the first undrawn
  // one is enough. Doors count only at crossings, where a second ribbon can meet the open leaf.
  const bool orderMatters = swivels || !locks.empty() || (crossings & (doors[0] | doors[1] | doors[2] | doors[3]));
  for (int ribbon = 0; ribbon < std::ssize(runners); ++ribbon) {
    if (Has(position.drawn, ribbon)) continue;
    Position after = position;
    if (Draw(after, ribbon, paths[ribbon]) && CanFinish(after, paths)) return true;
    if (!orderMatters) return false;
  }
  // With a ribbon still undrawn this is false; otherwise it checks that all required cells are
  // covered.
  return IsCleared(position);
}

std::vector<std::vector<int>> Rules::Orders(const Solution& paths) const {
  std::vector<std::vector<int>> orders;
  std::vector<int> order(runners.size());
  // Sorted order is the first permutation, so the loop meets them all: 24 for four ribbons.
  std::iota(order.begin(), order.end(), 0);
  do {
    Position position = Start();
    const auto draw = [&](int ribbon) { return Draw(position, ribbon, paths[ribbon]); };
    if (std::ranges::all_of(order, draw) && IsCleared(position)) orders.push_back(order);
  } while (std::ranges::next_permutation(order).found);
  return orders;
}

}  // namespace tavrin::levels
