#pragma once

#include <algorithm>
#include <vector>

#include "core/data/printing.h"
#include "engine/run/console.h"
#include "engine/scene/object.h"

namespace tavrin {

class IGridObject {
 public:
  virtual ~IGridObject() = default;
  virtual Vector2Int GridPosition() const = 0;
};

/// Things by cell. It owns none of them.
template <class T>
class IGrid {
 public:
  virtual ~IGrid() = default;
  /// Replacing a thing is logged as an error, unless `overrideWarning` is off.
  virtual void Set(Vector2Int index, T* object, bool overrideWarning = true) = 0;
  /// Null for an empty cell.
  virtual T* Get(Vector2Int index) const = 0;
  virtual void Remove(Vector2Int index) = 0;
  virtual bool IsEmpty(Vector2Int index) const = 0;
  /// A cell's centre in the world.
  virtual Vector2 Convert(Vector2Int index) const = 0;
  /// The cell of a world point; halves round to even.
  virtual Vector2Int Convert(Vector2 position) const = 0;
  virtual Vector2 Snap(Vector2 position) const = 0;
  virtual bool WithinGrid(Vector2 position) const = 0;
  virtual bool WithinGrid(Vector2Int index) const = 0;
};

/// A sparse grid without bounds, whose cell (x, y) is the point (x, y) of the cell parent. Walking it gives the things
/// in the order in which their cells were first filled. A board has a few dozen cells, so a search tries them all.
template <class T>
class InfiniteGridBase : public IGrid<T> {
 public:
  explicit InfiniteGridBase(Object& cellParent, float cellSize = 1) : cellParent(cellParent), cellSize(cellSize) {}

  Object& CellParent() const { return cellParent; }
  float CellSize() const { return cellSize; }

  void Set(Vector2Int index, T* object, bool overrideWarning = true) override {
    const std::size_t place = PlaceOf(index);
    if (place == cells.size()) {
      cells.push_back(index);
      objects.push_back(object);
      return;
    }
    objects[place] = object;
    if (overrideWarning) {
      Console::Error(
          fmt::format("[Grid]: Overriding a populated grid position({}).You maybe want to check the code", index));
    }
  }

  T* Get(Vector2Int index) const final {
    const std::size_t place = PlaceOf(index);
    return place < objects.size() ? objects[place] : nullptr;
  }

  void Remove(Vector2Int index) final {
    const std::size_t place = PlaceOf(index);
    if (place == cells.size()) return;
    cells.erase(cells.begin() + static_cast<std::ptrdiff_t>(place));
    objects.erase(objects.begin() + static_cast<std::ptrdiff_t>(place));
  }

  bool IsEmpty(Vector2Int index) const final { return PlaceOf(index) == cells.size(); }
  Vector2 Convert(Vector2Int index) const final { return cellParent.TransformPoint(Vector2(index)); }
  Vector2Int Convert(Vector2 position) const final { return RoundToInt(cellParent.InverseTransformPoint(position)); }
  Vector2 Snap(Vector2 position) const final { return Vector2(RoundToInt(position)) * cellSize; }
  bool WithinGrid(Vector2) const final { return true; }
  bool WithinGrid(Vector2Int) const final { return true; }

  virtual void ClearGrid() {
    cells.clear();
    objects.clear();
  }

  auto begin() const { return objects.begin(); }
  auto end() const { return objects.end(); }

 private:
  std::size_t PlaceOf(Vector2Int index) const {
    return static_cast<std::size_t>(std::ranges::find(cells, index) - cells.begin());
  }

  Object& cellParent;
  float cellSize;
  std::vector<Vector2Int> cells;
  std::vector<T*> objects;
};

/// The same as a part of a scene.
template <class T>
class InfiniteGridBaseComponent : public Component, public InfiniteGridBase<T> {
 public:
  explicit InfiniteGridBaseComponent(Object& cellParent, float cellSize = 1)
      : InfiniteGridBase<T>(cellParent, cellSize) {}
};

}  // namespace tavrin
