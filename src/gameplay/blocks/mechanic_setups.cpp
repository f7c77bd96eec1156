/*
 * Turns the records of a saved level into mechanics on the blocks of the grid, with one setup step
 * for each kind. A step reads its list from the level, leaves out cells where needed, and spawns
 * from the templates it was given. Mechanics that refer to each other are spawned first and
 * initialised afterwards. Some steps rely on others: the grid's blocks have to be in place
 * beforehand, and the double dot walls look for dots placed by an earlier step.
 */
#include "gameplay/blocks/mechanic_setups.h"

#include "core/pooling/bare_template.h"
#include "gameplay/blocks/cells/block_error_animator.h"
#include "gameplay/blocks/cells/block_grid_graphic.h"
#include "gameplay/blocks/cells/double_dot_wall.h"
#include "gameplay/blocks/cells/end_dot.h"
#include "gameplay/blocks/dots/black_dot.h"
#include "gameplay/blocks/dots/colored_dot.h"
#include "gameplay/blocks/dots/connected_dot.h"
#include "gameplay/blocks/dots/double_overlap_dot.h"
#include "gameplay/blocks/gates/colored_block.h"
#include "gameplay/blocks/gates/door.h"
#include "gameplay/blocks/gates/pressure_plate.h"
#include "gameplay/blocks/walls/colored_wall.h"
#include "gameplay/blocks/walls/swivel_wall.h"
#include "gameplay/blocks/walls/wall.h"

namespace tavrin {
namespace {

Block& BlockAt(Vector2Int cell) { return InGameReferenceManager::BlockGrid().At(cell); }

/// Those of the records whose cell has a block.
template <class Record>
std::vector<Record> OnBoard(std::vector<Record> records) {
  // Filters the function's own copy, so the level's list keeps the records dropped here.
  std::erase_if(records, [](const Record& r) { return InGameReferenceManager::BlockGrid().IsEmpty(r.GridPosition()); });
  return records;
}

/// The cells that the stored paths visit more than once, in the order of their first visits.
std::vector<Vector2Int> CrossingsOf(ILevelSave& level) {
  std::vector<Vector2Int> visits;
  for (IRibbonSave& ribbon : level.Tavrin())
    visits.insert(visits.end(), ribbon.Points().begin(), ribbon.Points().end());
  std::vector<Vector2Int> crossings;
  for (const Vector2Int& cell : visits) {
    if (std::ranges::count(visits, cell) > 1 && std::ranges::count(crossings, cell) == 0) crossings.push_back(cell);
  }
  return crossings;
}

}  // namespace

template <>
void WallSetup::Setup(ILevelSave& level) {
  for (IWallSave& wall : OnBoard(level.Walls())) {
    PlaceMechanic(recipe, wall.GridPosition(), wall.BlockedDirections()).SetGraphic();
  }
}

template <>
void ColoredWallSetup::Setup(ILevelSave& level) {
  for (IColoredWallSave& wall : OnBoard(level.ColoredWalls())) {
    PlaceMechanic(recipe, wall.GridPosition(), wall.BlockedDirections(), wall.BlockedColor()).SetGraphic();
  }
}

template <>
void SwivelWallSetup::Setup(ILevelSave& level) {
  for (ISwivelWall& wall : level.SwivelWalls()) PlaceMechanic(recipe, wall.GridPosition(), wall.Rotation());
}

// A black dot is the default for cells that nothing else marks: crossings, coloured dots,
// connected dots and the first cell of each path are taken. Each stored path needs at least one
// point, because front() is read without a test.
template <>
void BlackDotSetup::Setup(ILevelSave& level) {
  std::vector<Vector2Int> taken = CrossingsOf(level);
  for (IColoredDotSave& dot : level.ColoredDots()) taken.push_back(dot.GridPosition());
  for (IConnectedDots& pair : level.ConnectedDots()) taken.insert(taken.end(), {pair.Dot1(), pair.Dot2()});
  for (IRibbonSave& ribbon : level.Tavrin()) taken.push_back(ribbon.Points().front());

  const auto place = [&](Vector2Int cell) {
    if (std::ranges::count(taken, cell) == 0) PlaceMechanic(recipe, cell);
  };
  for (IBlockSave& block : level.Blocks()) place(block.GridPosition());
  // Exits come from the ribbons and not from the list of blocks, so they get their own pass.
  for (IRibbonSave& ribbon : level.Tavrin()) place(ribbon.ExitCell());
}

template <>
void ColoredDotSetup::Setup(ILevelSave& level) {
  for (IColoredDotSave& dot : OnBoard(level.ColoredDots())) PlaceMechanic(recipe, dot.GridPosition(), dot.Color());
}

// Each dot of a pair needs the other in its Init. The second is therefore spawned bare and handed
// to the first, and is initialised last with the first as its partner. Both get the same index,
// which counts pairs from 0.
template <>
void ConnectedDotsSetup::Setup(ILevelSave& level) {
  int pairIndex = 0;
  for (IConnectedDots& pair : level.ConnectedDots()) {
    Block& secondBlock = BlockAt(pair.Dot2());
    ConnectedDot& second = SpawnManager::Spawn(recipe, &secondBlock.GetObject());
    second.Init(secondBlock, PlaceMechanic(recipe, pair.Dot1(), second, pairIndex), pairIndex);
    ++pairIndex;
  }
}

// Uses the same crossings that BlackDotSetup leaves free, so a crossing does not get a black dot
// as well.
template <>
void DoubleOverlapDotSetup::Setup(ILevelSave& level) {
  for (const Vector2Int& cell : CrossingsOf(level)) {
    if (!InGameReferenceManager::BlockGrid().IsEmpty(cell)) PlaceMechanic(recipe, cell);
  }
}

template <>
void ColoredBlockSetup::Setup(ILevelSave& level) {
  for (IColoredBlockSave& block : OnBoard(level.ColoredBlocks())) {
    PlaceMechanic(recipe, block.GridPosition(), block.Color());
  }
}

template <>
void BlockGridGraphicSetup::Setup(ILevelSave& level) {
  for (IBlockSave& block : OnBoard(level.Blocks())) PlaceMechanic(recipe, block.GridPosition());
  for (IRibbonSave& ribbon : level.Tavrin()) PlaceMechanic(recipe, ribbon.ExitCell());
}

// Asks the blocks and not the level, so it finds nothing unless DoubleOverlapDotSetup has already
// run.
template <>
void DoubleDotWallSetup::Setup(ILevelSave&) {
  for (Block* block : InGameReferenceManager::BlockGrid()) {
    if (block->MechanicHolder().HasMechanic<DoubleOverlapDot>()) PlaceMechanic(recipe, block->GridPosition());
  }
}

template <>
void EndDotSetup::Setup(ILevelSave& level) {
  for (IRibbonSave& ribbon : level.Tavrin()) PlaceMechanic(recipe, ribbon.ExitCell());
}

template <>
void BlockErrorAnimatorSetup::Setup(ILevelSave& level) {
  for (IBlockSave& block : level.Blocks()) PlaceMechanic(recipe, block.GridPosition(), level);
}

// Each door gets two blockers of its own, placed first because Door::Init takes both. A door at
// (2,2) facing Right has them on (2,2) and (3,2), and both are given the door's direction.
void DoorSetup::Setup(ILevelSave& level) {
  for (IDoorSave& door : level.Doors()) {
    const Vector2Int cell = door.GridPosition();
    DoorBlocker& inside = PlaceMechanic(blocker, cell, door.Direction());
    DoorBlocker& beyond = PlaceMechanic(blocker, cell + ToVectorInt(door.Direction()), door.Direction());
    PlaceMechanic(recipe, cell, door.Direction(), inside, beyond);
  }
}

void PressurePlateSetup::Setup(ILevelSave& level) {
  for (IPressurePlate& plate : level.PressurePlates()) {
    Block& lockBlock = BlockAt(FindRealExitPoint(level, plate.TargetExitPosition()));
    PressurePlateLock& lock = SpawnManager::Spawn(lockTemplate, &lockBlock.GetObject());
    // The plate's Init needs the lock, and the lock's Init needs a ready plate. The lock is thus
    // spawned above without Init, and the plate is placed while the arguments are evaluated,
    // before lock.Init runs.
    lock.Init(lockBlock, PlaceMechanic(keyTemplate, plate.GridPosition(), lock));
  }
}

// Compares with the last stored point of each path, so no path may be empty. The first match wins,
// and the pointer leads into the level's own list.
IRibbonSave* PressurePlateSetup::FindRibbonFromExit(ILevelSave& level, Vector2Int endPoint) {
  const auto found = std::ranges::find(level.Tavrin(), endPoint, [](IRibbonSave& r) { return r.Points().back(); });
  return found == level.Tavrin().end() ? nullptr : &*found;
}

// A plate may name the last point of a path as its target; the lock then goes to that ribbon's
// exit cell. A position that ends no path is used as it stands.
Vector2Int PressurePlateSetup::FindRealExitPoint(ILevelSave& level, Vector2Int exitPoint) {
  IRibbonSave* ribbon = FindRibbonFromExit(level, exitPoint);
  return ribbon ? ribbon->ExitCell() : exitPoint;
}

// Keep DoubleDotWallSetup after DoubleOverlapDotSetup, whose dots it searches for. Doors and
// pressure plates take two templates each, in the order shown.
void AddPuzzleMechanics(SetupSteps& steps) {
  steps.Add<BlockGridGraphicSetup>(BlockGridGraphicTemplate());
  steps.Add<WallSetup>(WallTemplate());
  steps.Add<ColoredWallSetup>(ColoredWallTemplate());
  steps.Add<SwivelWallSetup>(SwivelWallTemplate());
  steps.Add<ColoredBlockSetup>(ColoredBlockTemplate());
  steps.Add<DoorSetup>(DoorTemplate(), BareTemplate<DoorBlocker>("DoorBlocker"));
  steps.Add<PressurePlateSetup>(PressurePlateKeyTemplate(), PressurePlateLockTemplate());
  steps.Add<BlackDotSetup>(BlackDotTemplate());
  steps.Add<ColoredDotSetup>(ColoredDotTemplate());
  steps.Add<ConnectedDotsSetup>(ConnectedDotTemplate());
  steps.Add<DoubleOverlapDotSetup>(DoubleOverlapDotTemplate());
  steps.Add<DoubleDotWallSetup>(DoubleDotWallTemplate());
  steps.Add<EndDotSetup>(EndDotTemplate());
  steps.Add<BlockErrorAnimatorSetup>(BareTemplate<BlockErrorAnimator>("BlockErrorAnimator"));
}

}  // namespace tavrin
