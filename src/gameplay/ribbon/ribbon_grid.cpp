/*
 * Keeps, for each cell, a list of the ribbons that cover it. The holders live in a deque and the
 * grid points to them. A holder is made for the first ribbon on a cell and stays until the grid is
 * cleared.
 */
#include "gameplay/ribbon/ribbon_grid.h"

namespace tavrin {

void GridTavrinHolder::Remove(const IRibbon& ribbon) {
  for (int i = tavrin.Count() - 1; i >= 0; --i) {
    // Goes from the back and stops at the first match, so a ribbon listed twice loses one entry
    // and still counts as covering the cell.
    if (tavrin[i] == &ribbon) return tavrin.RemoveSlow(i);
  }
}

bool GridTavrinHolder::Contains(const IRibbon& ribbon) const { return std::ranges::count(tavrin.Span(), &ribbon) > 0; }

void RibbonGrid::Init() { Signal::Get<ResetLevelSignal>().AddListener(this, &RibbonGrid::ResetObject); }

void RibbonGrid::ResetObject() {
  ClearGrid();
  // Listening ends with the reset, so each level needs its own `Init`.
  Signal::Get<ResetLevelSignal>().RemoveListener(this, &RibbonGrid::ResetObject);
}

void RibbonGrid::ClearGrid() {
  InfiniteGridBase::ClearGrid();
  holders.clear();
}

void RibbonGrid::Add(Vector2Int index, IRibbon& ribbon) {
  // A deque does not move its elements when it grows at the end, so the pointers already in the
  // grid stay good.
  if (IsEmpty(index)) Set(index, &holders.emplace_back(index));
  Get(index)->Add(ribbon);
}

void RibbonGrid::Remove(Vector2Int index, const IRibbon& ribbon) {
  if (GridTavrinHolder* holder = Get(index)) holder->Remove(ribbon);
}

std::span<IRibbon* const> RibbonGrid::RibbonsAt(Vector2Int index) const {
  const GridTavrinHolder* holder = Get(index);
  return holder ? holder->GetRibbonList().Span() : std::span<IRibbon* const>();
}

bool RibbonGrid::Contains(Vector2Int index, const IRibbon& ribbon) const {
  const GridTavrinHolder* holder = Get(index);
  return holder && holder->Contains(ribbon);
}

}  // namespace tavrin
