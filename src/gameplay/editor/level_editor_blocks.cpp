/*
 * Manages the blocks of the level editor: the handler spawns and despawns them, while the grid
 * files them by cell and places their objects. `FillGrid` fits the board to a size by creating
 * what is lacking within the range and then deleting what lies outside, so blocks inside it
 * survive a resize.
 */
#include "gameplay/editor/level_editor_blocks.h"

#include "core/game/object_layers.h"
#include "core/grid/vector_helper.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "gameplay/board/gameplay_layering.h"

namespace tavrin {
namespace {

MinMaxInt RangeAround(int size) {
  const double half = size / 2.0;
  // Size 4 gives -2 to 2, and size 5 gives -2 to 3.
  return {-static_cast<int>(std::floor(half)), static_cast<int>(std::ceil(half))};
}

}  // namespace

void LevelEditorBlock::Init(Vector2Int cell) {
  if (!sprite) sprite = GetObject().Find<SpriteRenderer>();
  gridPosition = cell;
}

MechanicsHolder<IBlockMechanic>& LevelEditorBlock::MechanicHolder() {
  throw std::logic_error("The mechanics of an editor block are not implemented");
}

void LevelEditorBlockGrid::Set(Vector2Int index, LevelEditorBlock* object, bool overrideWarning) {
  InfiniteGridBase::Set(index, object, overrideWarning);
  // As a child of the cell parent, the block has its cell as its local position, which agrees with
  // `Convert`. `object` must not be null here.
  Object& placed = object->GetObject();
  placed.SetParent(&CellParent());
  placed.SetLocalRotation(0);
  placed.SetLocalPosition(Vector2(index));
}

bool LevelEditorBlockGrid::IsEmpty(Vector2Int start, Vector2Int end) const {
  Vector2Int cell = start;
  while (cell != end && IsEmpty(cell)) cell += VectorHelper::Normalized(end - cell);
  // The walk ends at `end` or at the first filled cell, so this one test answers for the whole
  // stretch, both ends included. From (0, 0) to (3, 0) with (2, 0) filled, it stops at (2, 0) and
  // gives false.
  return IsEmpty(cell);
}

void LevelEditorBlockHandler::ResetObject() {
  // `FilledCells` returns a copy, because `DeleteBlock` erases from the grid and would upset a
  // walk over it.
  for (const Vector2Int& cell : FilledCells()) DeleteBlock(cell);
}

void LevelEditorBlockHandler::FillGrid(Vector2Int size) {
  const MinMaxInt columns = RangeAround(size.x);
  const MinMaxInt rows = RangeAround(size.y);
  for (int y = rows.Min; y <= rows.Max; ++y) {
    for (int x = columns.Min; x <= columns.Max; ++x) {
      if (blockGrid->IsEmpty({x, y})) CreateBlock({x, y});
    }
  }
  DeleteUnusedBlocks(rows, columns);
}

LevelEditorBlock& LevelEditorBlockHandler::CreateBlock(Vector2Int cell) {
  LevelEditorBlock& block = SpawnManager::Spawn(recipe);
  block.GetObject().SetName(fmt::format("{}", cell));
  block.Init(cell);
  blockGrid->Set(cell, &block, true);
  return block;
}

void LevelEditorBlockHandler::DeleteUnusedBlocks(MinMaxInt rows, MinMaxInt columns) {
  for (const Vector2Int& cell : FilledCells()) {
    if (!columns.IsWithin(cell.x) || !rows.IsWithin(cell.y)) DeleteBlock(cell);
  }
}

void LevelEditorBlockHandler::DeleteBlock(Vector2Int cell) {
  // The grid owns no blocks, so removing the entry alone would leave the block in the scene.
  if (LevelEditorBlock* block = blockGrid->Get(cell)) SpawnManager::Despawn(*block);
  blockGrid->Remove(cell);
}

std::vector<Vector2Int> LevelEditorBlockHandler::FilledCells() const {
  std::vector<Vector2Int> cells;
  // The cells come from the blocks themselves, so `Init` and `Set` must be given the same cell, as
  // in `CreateBlock`. Without a grid the list is empty.
  if (blockGrid) std::ranges::transform(*blockGrid, std::back_inserter(cells), &LevelEditorBlock::GridPosition);
  return cells;
}

Template<LevelEditorBlock> LevelEditorBlockTemplate() {
  return {"LevelEditorBlock", [](Object& root) -> LevelEditorBlock& {
            SetLayer(root, ObjectLayer::BoardTap);
            root.Add<SpriteRenderer>("board/cell/tile").SetSortingLayer(SortingLayers::kGround);
            root.Add<Collider>({.size = {1, 1}});
            auto& block = root.Add<LevelEditorBlock>();
            root.Add<BlockInputHandler>().Init();
            return block;
          }};
}

}  // namespace tavrin
