/*
 * Checks a level record for anything that would keep a board from being built, and keeps the first
 * problem as text. The constructor of `StructureCheck` runs the whole check: `Each` walks one list
 * at a time and hands its entries to a method, which reports through `Require`. Earlier lists feed
 * later ones: blocks fill the board's cells and ribbons fill the exits, and later checks look
 * cells up in both. Once a fault is set, the remaining entries and lists are skipped.
 */
#include "state/levels/level_structure.h"

#include <algorithm>

#include "core/data/printing.h"

namespace tavrin {
namespace {

class StructureCheck final {
 public:
  // The order matters: blocks come first because nearly all else must stand on them, and ribbons
  // come before walls, doors and plates, which may lie on an exit cell.
  explicit StructureCheck(ILevelSave& level) : level(level) {
    Each("blocks", level.blocks, &StructureCheck::CheckBlock);
    if (!fault && level.ribbons.empty()) fault = "ribbons: a level needs at least one";
    Each("ribbons", level.ribbons, &StructureCheck::CheckRibbon);
    Each("coloredDots", level.coloredDots, &StructureCheck::CheckPassenger);
    Each("coloredBlocks", level.coloredBlocks, &StructureCheck::CheckColoredCell);
    Each("walls", level.walls, &StructureCheck::CheckWall);
    Each("coloredWalls", level.coloredWalls, &StructureCheck::CheckColoredWall);
    Each("connectedDots", level.connectedDots, &StructureCheck::CheckConnectedDots);
    Each("doors", level.doors, &StructureCheck::CheckDoor);
    Each("swivelWalls", level.swivelWalls, &StructureCheck::CheckSwivel);
    Each("pressurePlates", level.pressurePlates, &StructureCheck::CheckPlate);
  }

  // Written at most once; its presence is also the signal to stop.
  std::optional<std::string> fault;

 private:
  using Cells = std::vector<Vector2Int>;

  static bool Holds(const Cells& cells, Vector2Int cell) { return std::ranges::find(cells, cell) != cells.end(); }

  template <class Entry>
  void Each(std::string_view list, const std::vector<Entry>& entries, void (StructureCheck::*check)(const Entry&)) {
    listName = list;
    // `index` is a member because `Require` prints it and some checks use it to find the entries
    // before the current one.
    for (index = 0; index < entries.size() && !fault; ++index) (this->*check)(entries[index]);
  }

  template <class... Args>
  void Require(bool holds, fmt::format_string<const Args&...> problem, const Args&... args) {
    // The arguments are evaluated even when the condition holds or a fault exists. Callers
    // therefore test `fault` themselves before an expression that needs an earlier check to have
    // passed.
    if (!holds && !fault) fault = fmt::format("{}[{}]: {}", listName, index, fmt::format(problem, args...));
  }
  void RequireBlock(Vector2Int cell) { Require(Holds(blocks, cell), "{} is off the board", cell); }
  void RequireBlockOrExit(Vector2Int cell) {
    if (!Holds(exits, cell)) RequireBlock(cell);
  }
  void RequireColor(RibbonColor color) { Require(IsRibbonColor(color), "the colour must be from 1 to 4"); }

  void CheckBlock(IBlockSave& block) {
    const Vector2Int cell = block.gridPosition;
    // Tracks the largest x and y over the cells so far, not the current cell alone. Cells (6, 0)
    // and (0, 5) each fit a 7 by 5 board in some orientation, but together give (6, 5), whose
    // smaller side fails the limit of 5.
    farthest = glm::max(farthest, cell);
    Require(std::min(cell.x, cell.y) >= 0 && std::max(farthest.x, farthest.y) < kLongestSide &&
                std::min(farthest.x, farthest.y) < kShorterSide,
            "{} is outside the largest board", cell);
    Require(!Holds(blocks, cell), "{} is listed twice", cell);
    blocks.push_back(cell);
  }

  void CheckRibbon(IRibbonSave& ribbon) {
    const Cells& points = ribbon.points;
    RequireColor(ribbon.color);
    Require(IsDefined(ribbon.startDirection) && IsDefined(ribbon.exitDirection), "a direction is unknown");
    Require(!points.empty(), "the path is empty");
    Require(std::ssize(points) <= kMostPathPoints, "the path has more than {} points", kMostPathPoints);
    for (std::size_t i = 0; i < points.size() && !fault; ++i) {
      RequireBlock(points[i]);
      // `visited` is shared by all ribbons, so a cell may be used twice in total, by one path
      // crossing itself or by two paths. The third use is a fault.
      Require(std::ranges::count(visited, points[i]) < 2, "{} is visited more than twice", points[i]);
      visited.push_back(points[i]);
      if (i == 0 || fault) continue;
      // Only a step to a side neighbour sums to 1: (1, 1) to (2, 2) gives 2, and staying on the
      // same cell gives 0.
      const Vector2Int step = glm::abs(points[i] - points[i - 1]);
      Require(step.x + step.y == 1, "the path jumps from {} to {}", points[i - 1], points[i]);
    }
    // Past this point the path has a first cell and both directions are known, which the lines
    // below depend on.
    if (fault) return;

    // The cell next to the start, in the start direction, must not be a block.
    Require(!Holds(blocks, points.front() + ToVectorInt(ribbon.startDirection)),
            "the start does not lead off the board");
    Require(!Holds(blocks, ribbon.ExitCell()), "the exit {} is on the board", ribbon.ExitCell());
    // `first(index)` holds just the ribbons that already passed, so their paths are not empty.
    for (IRibbonSave& earlier : std::span(level.ribbons).first(index)) {
      Require(earlier.color != ribbon.color, "another ribbon has this colour");
      Require(earlier.points.front() != points.front(), "another ribbon starts at {}", points.front());
    }
    Require(!Holds(exits, ribbon.ExitCell()), "another ribbon has the exit {}", ribbon.ExitCell());
    exits.push_back(ribbon.ExitCell());
  }

  void CheckColoredCell(const ColoredCellSaveClass& entry) {
    RequireBlock(entry.gridPosition);
    RequireColor(entry.color);
  }

  void CheckPassenger(IColoredDotSave& dot) {
    CheckColoredCell(dot);
    const auto earlier = std::span(level.coloredDots).first(index);
    Require(std::ranges::count(earlier, dot.gridPosition, &ColoredDotSaveClass::gridPosition) == 0,
            "another passenger stands at {}", dot.gridPosition);
    // Counts the passengers before this one, so the fourth of a colour passes and the fifth fails.
    Require(std::ranges::count(earlier, dot.color, &ColoredDotSaveClass::color) < kMostPassengersOfAColor,
            "a train has room for only {} passengers", kMostPassengersOfAColor);
    Require(std::ranges::count(level.ribbons, dot.color, &RibbonSaveClass::color) > 0, "no ribbon has its colour");
  }

  void CheckWall(IWallSave& wall) {
    RequireBlockOrExit(wall.gridPosition);
    const int sides = static_cast<int>(wall.blockedDirections);
    // The sides are bits of one number: zero closes none, and `1 << Count` is the first value
    // beyond all sides together.
    Require(sides > 0 && sides < 1 << DirectionExtensions::Count, "it must close one to four sides");
  }

  void CheckColoredWall(IColoredWallSave& wall) {
    CheckWall({wall.gridPosition, wall.blockedDirections});
    RequireColor(wall.blockedColor);
  }

  void CheckConnectedDots(IConnectedDots& dots) {
    RequireBlock(dots.dot1);
    RequireBlock(dots.dot2);
    Require(dots.dot1 != dots.dot2, "both dots are at {}", dots.dot1);
  }

  void CheckDoor(IDoorSave& door) {
    RequireBlock(door.gridPosition);
    Require(IsDefined(door.direction), "the side is unknown");
    // The direction is turned into an offset only once it is known to be valid. The far side of a
    // door may be an exit cell, while its own cell must be a block.
    if (!fault) RequireBlockOrExit(door.gridPosition + ToVectorInt(door.direction));
  }

  void CheckSwivel(ISwivelWall& swivel) {
    Require(IsDefined(swivel.rotation), "the orientation is unknown");
    // The wall covers a square of four cells, with `gridPosition` at its largest x and smallest y:
    // (3, 2) needs (3, 2), (3, 3), (2, 3) and (2, 2).
    for (const Vector2Int& offset : {Vector2Int(0, 0), Vector2Int(0, 1), Vector2Int(-1, 1), Vector2Int(-1, 0)}) {
      if (!fault) RequireBlock(swivel.gridPosition + offset);
    }
  }

  void CheckPlate(IPressurePlate& plate) {
    RequireBlock(plate.gridPosition);
    // Despite its name, the target may be a block as well as an exit.
    RequireBlockOrExit(plate.targetExitPosition);
  }

  ILevelSave& level;
  Vector2Int farthest;
  Cells blocks;
  Cells exits;
  Cells visited;
  std::string_view listName;
  std::size_t index = 0;
};

}  // namespace

std::optional<std::string> FindStructuralFault(ILevelSave& level) { return StructureCheck(level).fault; }

}  // namespace tavrin
