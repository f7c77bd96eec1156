#pragma once

#include <deque>

#include "gameplay/board/infinite_grid.h"
#include "gameplay/ribbon/ribbon_mechanic.h"

namespace tavrin {

/// The ribbons that cover one cell, in the order in which they came. One that crosses itself there is listed twice.
class GridTavrinHolder final : public IGridObject {
 public:
  explicit GridTavrinHolder(Vector2Int gridIndex) : gridPosition(gridIndex) {}

  void Add(IRibbon& ribbon) { tavrin.Add(&ribbon); }
  /// Its latest entry, if it has one.
  void Remove(const IRibbon& ribbon);
  bool Contains(const IRibbon& ribbon) const;

  IRibbon& First() const { return *tavrin[0]; }
  IRibbon& operator[](int index) const { return *tavrin[index]; }
  int TavrinCount() const { return tavrin.Count(); }
  const PerformantList<IRibbon*>& GetRibbonList() const { return tavrin; }
  Vector2Int GridPosition() const override { return gridPosition; }

 private:
  Vector2Int gridPosition;
  PerformantList<IRibbon*> tavrin{2};
};

/// Which ribbons cover which cell. A cell keeps its holder when the last ribbon leaves, so ask `ContainsRibbon`, not
/// `IsEmpty`.
class RibbonGrid final : public InfiniteGridBaseComponent<GridTavrinHolder>, public virtual IReset {
 public:
  using InfiniteGridBaseComponent::InfiniteGridBaseComponent;

  /// Has the next level reset empty it.
  void Init();
  void ResetObject() override;
  void ClearGrid() override;

  void Add(Vector2Int index, IRibbon& ribbon);
  using InfiniteGridBase::Remove;
  void Remove(Vector2Int index, const IRibbon& ribbon);

  /// Good until a ribbon moves.
  std::span<IRibbon* const> RibbonsAt(Vector2Int index) const;
  bool Contains(Vector2Int index, const IRibbon& ribbon) const;
  bool ContainsRibbon(Vector2Int index) const { return !RibbonsAt(index).empty(); }
  int GetTavrinCount(Vector2Int index) const { return static_cast<int>(RibbonsAt(index).size()); }

 private:
  std::deque<GridTavrinHolder> holders;
};

}  // namespace tavrin
