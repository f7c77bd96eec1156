/*
 * Keeps the grid and the scene in step: a block stored under a cell is also moved there.
 */
#include "gameplay/board/block_grid.h"

namespace tavrin {

void BlockGrid::Init() { Signal::Get<ResetLevelSignal>().AddListener(this, &BlockGrid::ResetObject); }

void BlockGrid::ResetObject() {
  ClearGrid();
  // Init listens for one reset only, so it has to be called again for the next level.
  Signal::Get<ResetLevelSignal>().RemoveListener(this, &BlockGrid::ResetObject);
}

void BlockGrid::Set(Vector2Int index, Block* object, bool overrideWarning) {
  InfiniteGridBase::Set(index, object, overrideWarning);
  Object& placed = object->GetObject();
  if (placed.Parent() != &CellParent()) placed.SetParent(&CellParent());
  placed.SetLocalRotation(0);
  placed.SetLocalPosition(Vector2(index));
}

Block& BlockGrid::At(Vector2Int index) const {
  Block* block = Get(index);
  if (!block) throw std::out_of_range(fmt::format("There is no block at {}", index));
  return *block;
}

Vector2Int BlockGrid::ConverteIfClose(Vector2 position, Vector2Int fallbackPosition, float maxDistance) const {
  const Vector2Int cell = Convert(position);
  // With a maxDistance of 0.3, a point 0.4 from the centre of its cell gives the fallback.
  return glm::distance(Convert(cell), position) <= maxDistance ? cell : fallbackPosition;
}

}  // namespace tavrin
