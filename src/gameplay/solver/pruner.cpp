#include "gameplay/solver/pruner.h"

#include <algorithm>
#include <bit>

namespace tavrin::solver {
namespace {

constexpr int kFailureSlotBits = 12;

std::size_t Reverse(std::size_t direction) { return direction ^ 1; }

}  // namespace

void Pruner::SearchStarted(const Obstacles& obstacles) {
  failures.resize(std::size_t{1} << kFailureSlotBits);
  ++search;
  swivelCorners = obstacles.SwivelCorners();
  // For each of `Neighbours`, the corners of a square from which that step stays in it: up from the swivel's own cell
  // and the one left of it, down from the other two, and so on.
  squares.clear();
  allSquares = 0;
  for (const std::array<CellSet, 4>& corners : obstacles.SwivelCornerSets()) {
    squares.push_back(
        {.cells = corners[0] | corners[1] | corners[2] | corners[3],
         .from = {corners[2] | corners[3], corners[0] | corners[1], corners[0] | corners[3], corners[1] | corners[2]}});
    allSquares |= squares.back().cells;
  }
  connectedDots = darkCells = 0;
  for (CellSet rest = graph.All(); rest != 0; rest &= rest - 1) {
    const Node& node = graph.NodeAt(std::countr_zero(rest));
    connectedDots |= node.connected;
    if ((node.position.x + node.position.y) % 2 == 0) darkCells |= node.bit;
  }
}

bool Pruner::IsKnownFailure(const Position& position) const {
  const Failure& known = failures[SlotOf(position)];
  return known.search == search && known.position == position;
}

// The rules that need no flood come first, since they are cheaper.
bool Pruner::IsHopeless(const Position& position, std::span<const RibbonData* const> ribbons, const Steps& shut,
                        std::size_t* next, bool plain) const {
  if (IsKnownFailure(position)) return true;

  std::array<CellSet, kMostRibbons> headOf{};
  std::array<Steps, kMostRibbons> stepsOf{};
  CellSet heads = 0;
  Steps anySteps{};
  for (std::size_t i = 0; i < ribbons.size(); ++i) {
    headOf[i] = i == 0 ? position.head : ribbons[i]->start->bit;
    heads |= headOf[i];
    for (std::size_t direction = 0; direction < anySteps.size(); ++direction) {
      stepsOf[i][direction] = ribbons[i]->openSteps[direction] & ~shut[direction];
      anySteps[direction] |= stepsOf[i][direction];
    }
  }
  std::size_t bound = Neighbours.size();
  if (HasDeadEnd(heads, anySteps, !position.relaxed, position.head, &bound) || (!plain && BreaksParity(heads)) ||
      StrandsACrossing(heads, anySteps)) {
    return true;
  }

  const CellSet uncovered = graph.Uncovered();
  CellSet reachable = 0;
  for (std::size_t i = 0; i < ribbons.size(); ++i) {
    const RibbonData* ribbon = ribbons[i];
    // Once one ribbon has reached every cell, the others need only find an exit and their dots.
    const CellSet reach = Flood(headOf[i], stepsOf[i], (ribbon->requiredPoints & uncovered) | (uncovered & ~reachable));
    if ((reach & graph.OfType(NodeType::End)) == 0 || (ribbon->requiredPoints & uncovered & ~reach) != 0) return true;
    reachable |= reach;
  }
  if ((uncovered & ~connectedDots & ~reachable) != 0) return true;
  // One dot of each pair must be reached.
  for (CellSet rest = uncovered & connectedDots & ~reachable; rest != 0;) {
    const CellSet dot = rest & -rest;
    const CellSet pair = dot | graph.NodeAt(std::countr_zero(dot)).connected;
    if ((pair & reachable) == 0) return true;
    rest &= ~pair;
  }
  if (next && bound < Neighbours.size()) *next = bound;
  return false;
}

// A crossing that no path has passed must still be passed straight, one way or the other, between two cells that a
// path may yet take.
bool Pruner::StrandsACrossing(CellSet heads, const Steps& steps) const {
  const CellSet crossings = graph.OfType(NodeType::DoubleDot);
  const CellSet stranded = crossings & ~graph.Covered();
  if (stranded == 0) return false;
  const Steps bothWays = BothWays(steps);
  CellSet passable = 0;
  for (std::size_t axis = 0; axis < 2; ++axis) {
    const CellSet ends = graph.Uncovered() | heads | (crossings & ~graph.Taken().doubleDotVisited[axis]);
    const std::size_t there = axis * 2;
    const std::size_t back = there + 1;
    passable |= graph.Shift(ends & bothWays[there], there) & graph.Shift(ends & bothWays[back], back) &
                ~graph.Taken().doubleDotVisited[axis];
  }
  return (stranded & ~passable) != 0;
}

// A path that turns in a corner of a swivel's square passes through the wall at one of the two steps, whichever way it
// stands, and then by the second the path has taken a cell that the turn sweeps. So a cell there that can be entered
// and left only by the two cells of the square beside it cannot be covered.
bool Pruner::TurnsInASquare(CellSet needed, const Steps& beside) const {
  if ((needed & (swivelCorners[0] | swivelCorners[1] | swivelCorners[2] | swivelCorners[3])) == 0) return false;
  // For each corner, the two of `Neighbours` that lead out of the square: right and down from the swivel's own cell,
  // right and up from the one above it, and so on anticlockwise.
  constexpr std::array<std::array<std::size_t, 2>, 4> kOutward{{{0, 3}, {0, 2}, {1, 2}, {1, 3}}};
  for (std::size_t corner = 0; corner < kOutward.size(); ++corner) {
    const CellSet way = beside[kOutward[corner][0]] | beside[kOutward[corner][1]];
    if ((needed & swivelCorners[corner] & ~way) != 0) return true;
  }
  return false;
}

// A ribbon that passes through a door goes straight on beyond it, unless it ends there. A door with no way on from
// either side can be passed neither way.
void Pruner::ShutDoorsWithNoWayOn(Steps& way, CellSet heads, CellSet inner) const {
  const CellSet exits = graph.OfType(NodeType::End);
  const CellSet crossings = graph.OfType(NodeType::DoubleDot);
  const CellSet from = heads | inner;
  // Each door once: from the cell on its left, or the one below it.
  for (const std::size_t direction : {std::size_t{0}, std::size_t{2}}) {
    const std::size_t back = Reverse(direction);
    const CellSet near = graph.DoorSteps(direction) & ~crossings;
    const CellSet far = graph.Shift(near, direction) & ~crossings;
    const CellSet goesOnFar = far & (exits | (inner & way[direction])) & graph.Shift(near & from, direction);
    const CellSet goesOnNear = near & (exits | (inner & way[back])) & graph.Shift(far & from, back);
    const CellSet shut = near & graph.Shift(far, back) & ~graph.Shift(goesOnFar, back) & ~goesOnNear;
    way[direction] &= ~shut;
    way[back] &= ~graph.Shift(shut, direction);
  }
}

// A ribbon that sets off through a door must go straight on beyond it. So a cell beyond a door from where a ribbon
// stands, with no way on straight, must be entered and left by its two other sides.
bool Pruner::TurnsPastADoor(CellSet needed, CellSet heads, const Steps& beside) const {
  // A crossing's other way may be passed by another ribbon, through the door towards it.
  const CellSet setOff = heads & ~graph.OfType(NodeType::DoubleDot);
  for (std::size_t direction = 0; direction < beside.size(); ++direction) {
    const CellSet across = direction < 2 ? beside[2] & beside[3] : beside[0] & beside[1];
    const CellSet beyond = graph.Shift(graph.DoorSteps(direction) & setOff, direction) & needed & ~beside[direction];
    if ((beyond & ~across) != 0) return true;
  }
  return false;
}

Pruner::Steps Pruner::BothWays(const Steps& steps) const {
  Steps bothWays{};
  for (std::size_t direction = 0; direction < steps.size(); ++direction) {
    bothWays[direction] = steps[direction] | graph.Shift(steps[Reverse(direction)], Reverse(direction));
  }
  return bothWays;
}

void Pruner::RememberFailure(const Position& position) { failures[SlotOf(position)] = {position, search}; }

std::size_t Pruner::SlotOf(const Position& position) {
  constexpr std::uint64_t kMix = 0x9E3779B97F4A7C15;
  std::uint64_t hash = position.swivels + position.ribbonsLeft * 64 + position.ribbon;
  for (const CellSet cells : {position.taken.occupied, position.head, position.taken.doubleDotVisited[0],
                              position.taken.leaves[0] | position.taken.leaves[1]}) {
    hash = (std::rotl(hash, 32) ^ cells) * kMix;
  }
  return hash >> (64 - kFailureSlotBits);
}

CellSet Pruner::Step(CellSet cells, std::size_t direction, const Steps& steps) const {
  cells = graph.Shift(cells & steps[direction], direction);
  const CellSet crossings = graph.OfType(NodeType::DoubleDot);
  if (crossings == 0) return cells;
  const CellSet passable = crossings & ~graph.Taken().doubleDotVisited[direction / 2];
  CellSet landed = 0;
  while (cells != 0) {
    landed |= cells & ~crossings;
    cells = graph.Shift(cells & passable & steps[direction], direction);
  }
  return landed;
}

CellSet Pruner::Flood(CellSet sources, const Steps& steps, CellSet goal) const {
  const CellSet open = graph.Uncovered();
  const CellSet goOn = ~graph.OfType(NodeType::End);
  const auto enough = [&](CellSet reached) { return (reached & ~goOn) != 0 && (goal & ~reached) == 0; };
  const Occupancy& taken = graph.Taken();
  CellSet reached = 0;
  if ((graph.OfType(NodeType::DoubleDot) & ~(taken.doubleDotVisited[0] & taken.doubleDotVisited[1])) == 0) {
    // With no crossing left to pass, each step is one shift, and the four together are a few instructions.
    while (sources != 0) {
      const CellSet next = (graph.Shift(sources & steps[0], 0) | graph.Shift(sources & steps[1], 1) |
                            graph.Shift(sources & steps[2], 2) | graph.Shift(sources & steps[3], 3)) &
                           open & ~reached;
      reached |= next;
      sources = enough(reached) ? 0 : next & goOn;
    }
    return reached;
  }
  // What steps onto a crossing that can be passed that way goes on along it in the next round.
  const CellSet crossings = graph.OfType(NodeType::DoubleDot);
  const std::array<CellSet, 2> passable{crossings & ~taken.doubleDotVisited[0], crossings & ~taken.doubleDotVisited[1]};
  Steps passing{};
  for (CellSet moving = 0; (sources | moving) != 0;) {
    CellSet next = 0;
    moving = 0;
    for (std::size_t direction = 0; direction < steps.size(); ++direction) {
      const CellSet moved = graph.Shift((sources | passing[direction]) & steps[direction], direction);
      passing[direction] = moved & passable[direction / 2];
      moving |= passing[direction];
      next |= moved;
    }
    next &= open & ~reached;
    reached |= next;
    if (enough(reached)) break;
    sources = next & goOn;
  }
  return reached;
}

// A path passes through a cell by two of its sides. A cell with just two left must use both, and no cell can be used by
// more such neighbours than a path has ends there. A cell beside the ribbon's head that must use the head binds the
// ribbon to step onto it next; so does an exit that can be entered from the head alone.
bool Pruner::HasDeadEnd(CellSet heads, const Steps& steps, bool swivelsTurn, CellSet head, std::size_t* next) const {
  const CellSet uncovered = graph.Uncovered();
  const CellSet pathEnds = heads | (uncovered & graph.OfType(NodeType::End));
  const CellSet inner = uncovered & ~pathEnds;

  const Steps bothWays = BothWays(steps);
  // Element n holds the cells that have more than n of the cells that are `beside` them along each of `Neighbours`.
  const auto count = [](const Steps& beside) {
    std::array<CellSet, 3> moreThan{};
    for (const CellSet cells : beside) {
      moreThan[2] |= moreThan[1] & cells;
      moreThan[1] |= moreThan[0] & cells;
      moreThan[0] |= cells;
    }
    return moreThan;
  };
  const auto besideOf = [&](CellSet cells) {
    Steps beside{};
    for (std::size_t direction = 0; direction < beside.size(); ++direction) {
      beside[direction] = Step(cells, Reverse(direction), bothWays);
    }
    return beside;
  };

  const CellSet needed = inner & ~connectedDots;
  Steps way = besideOf(inner | pathEnds);
  const bool doors = (graph.DoorSteps(0) | graph.DoorSteps(2)) != 0;
  if (doors) ShutDoorsWithNoWayOn(way, heads, inner);
  const auto open = count(way);
  const CellSet ends = pathEnds & ~connectedDots;
  if ((needed & ~open[1]) != 0 || (ends & ~open[0]) != 0 || TurnsInASquare(needed, way) ||
      (doors && TurnsPastADoor(needed, heads, way))) {
    return true;
  }
  // The cells of which each way on must be used: those to cover with two left, and the ends of paths with one.
  const CellSet bound = (needed & ~open[2]) | (ends & ~open[1]);
  Steps besideForced = besideOf(bound);
  for (std::size_t direction = 0; direction < way.size(); ++direction) besideForced[direction] &= way[direction];
  const auto forced = count(besideForced);
  if ((pathEnds & forced[1]) != 0 || (inner & forced[2]) != 0) return true;
  if ((head & forced[0]) != 0) {
    *next = static_cast<std::size_t>(
        std::ranges::find_if(besideForced, [head](CellSet cells) { return (cells & head) != 0; }) -
        besideForced.begin());
  }
  return swivelsTurn && TurnsASwivelTwice(way, bound);
}

// A swivel can turn once more at most: the step that turns it takes one cell beside the corner that it leaves, and the
// cell that it leaves is taken already, and every corner has one of the two beside it. So if paths must use sides of
// its square both across and along the wall, whichever way it stands, the first to pass where it stands turns it, and
// each side along it must have been used before. But each of those touches a cell that the turn must find free.
bool Pruner::TurnsASwivelTwice(const Steps& way, CellSet forced) const {
  if ((forced & allSquares) == 0) return false;
  for (const Square& square : squares) {
    if ((forced & square.cells) == 0) continue;
    // A side that one of its ends must use, if paths may use it at all.
    const CellSet upright = forced & ((square.from[2] & way[2]) | (square.from[3] & way[3]));
    const CellSet level = forced & ((square.from[0] & way[0]) | (square.from[1] & way[1]));
    if (upright != 0 && level != 0) return true;
  }
  return false;
}

// Paths alternate between the dark and light cells of a chessboard, so their ends fix how many more dark cells than
// light ones they cover. A connected pair has just one of its dots covered by a path, and a crossing is passed once or
// twice, or once at most if a path has passed it already; these leave a range, and sometimes only every other count.
// A step onto a cell of the other colour takes one from what is left to cover and adds one to what the head fixes,
// which changes nothing.
bool Pruner::BreaksParity(CellSet heads) const {
  const CellSet uncovered = graph.Uncovered();
  const CellSet exits = uncovered & graph.OfType(NodeType::End);
  if ((exits & connectedDots) != 0) return false;
  const auto dark = [this](CellSet cells) { return std::popcount(cells & darkCells); };
  const auto light = [this](CellSet cells) { return std::popcount(cells & ~darkCells); };
  const auto surplus = [&](CellSet cells) { return dark(cells) - light(cells); };

  int missing = surplus(heads | exits) / 2 - surplus(heads | (uncovered & ~connectedDots));
  // The range of what the dots and crossings may add, beyond what they must.
  int mostDark = 0;
  int mostLight = 0;
  bool anyParity = false;
  for (CellSet rest = uncovered & connectedDots; rest != 0;) {
    const CellSet dot = rest & -rest;
    const CellSet pair = dot | graph.NodeAt(std::countr_zero(dot)).connected;
    rest &= ~pair;
    if ((pair & darkCells) == pair) {
      --missing;
    } else if ((pair & darkCells) == 0) {
      ++missing;
    } else {
      // One dark or one light: a light one is taken as given, and a dark one in its place adds two.
      ++missing;
      mostDark += 2;
    }
  }
  const CellSet crossings = graph.OfType(NodeType::DoubleDot);
  if (crossings != 0) {
    const Occupancy& taken = graph.Taken();
    const CellSet unpassed = crossings & ~(taken.doubleDotVisited[0] | taken.doubleDotVisited[1]);
    missing -= surplus(unpassed);
    for (const CellSet optional : {crossings & ~taken.doubleDotVisited[0], crossings & ~taken.doubleDotVisited[1]}) {
      mostDark += dark(optional & ~unpassed);
      mostLight += light(optional & ~unpassed);
    }
    mostDark += dark(unpassed);
    mostLight += light(unpassed);
    anyParity = (crossings & ~(taken.doubleDotVisited[0] & taken.doubleDotVisited[1])) != 0;
  }
  if (missing > mostDark || -missing > mostLight) return true;
  // Without crossings each pair adds none or two.
  return !anyParity && missing % 2 != 0;
}

}  // namespace tavrin::solver
