/*
 * Puts blocks, and the mechanics under them, on the block grid. BlockSetup fills the record's
 * cells and the exits, then runs its own steps, which can count on those blocks. EmptyBlockSetup
 * closes single holes afterwards, when the neighbours it looks for are in place.
 */
#include "gameplay/level/setup/block_setup.h"

#include "gameplay/board/cell_mechanics.h"
#include "gameplay/board/exit_point.h"

namespace tavrin {

void BlockSetup::Setup(ILevelSave& level) {
  for (IBlockSave& block : level.Blocks()) CreateBlock(block.GridPosition());
  for (IRibbonSave& ribbon : level.Tavrin()) CreateBlock(ribbon.ExitCell());
  mechanicsSetup.Setup(level);
}

Block& BlockSetup::CreateBlock(Vector2Int gridPosition) const {
  BlockGrid& grid = InGameReferenceManager::BlockGrid();
  Block& block = SpawnManager::Spawn(recipe, Vector2(gridPosition), &grid.CellParent());
  block.Init(gridPosition);
  grid.Set(gridPosition, &block, true);
  return block;
}

void EmptyBlockSetup::Setup(ILevelSave& level) {
  ForeachEmptyPosition(CreateBoundForLevel(level), [this](Vector2Int cell) { CreateEmptyBlock(cell); });
}

BoundsInt EmptyBlockSetup::CreateBoundForLevel(ILevelSave& level) {
  BoundsInt box{};
  for (IBlockSave& block : level.Blocks()) Encapsulate(box, block.GridPosition());
  return box;
}

void EmptyBlockSetup::ForeachEmptyPosition(const BoundsInt& box, const std::function<void(Vector2Int)>& action) {
  const BlockGrid& grid = InGameReferenceManager::BlockGrid();
  // The border is left out because a cell there has a side outside the box. Record blocks from (0,
  // 0) to (3, 2) leave only (1, 1) and (2, 1) to look at.
  for (int y = box.Min().y + 1; y < box.Max().y; ++y) {
    for (int x = box.Min().x + 1; x < box.Max().x; ++x) {
      // Filling during the scan changes no later answer: a cell that qualifies has no empty
      // neighbour, and two holes side by side rule each other out.
      if (grid.IsEmpty({x, y}) && HasBlockOnAllSide(grid, {x, y})) action({x, y});
    }
  }
}

bool EmptyBlockSetup::HasBlockOnAllSide(const BlockGrid& grid, Vector2Int gridPos) {
  return std::ranges::none_of(kDirections, [&](Direction side) { return grid.IsEmpty(gridPos + ToVectorInt(side)); });
}

void EmptyBlockSetup::CreateEmptyBlock(Vector2Int position) const {
  // The block comes first, as PlaceMechanic looks it up in the grid.
  blockSetup.CreateBlock(position);
  PlaceMechanic(recipe, position);
}

void ExitPointSetup::Setup(ILevelSave& level) {
  for (IRibbonSave& ribbon : level.Tavrin()) {
    PlaceMechanic(recipe, ribbon.ExitCell(), ToVectorInt(ribbon.ExitDirection()));
  }
}

void BlockOverlappedTestSetup::Setup(ILevelSave& level) {
  for (IBlockSave& block : level.Blocks()) {
    if (!InGameReferenceManager::BlockGrid().IsEmpty(block.GridPosition())) PlaceMechanic(recipe, block.GridPosition());
  }
}

}  // namespace tavrin
