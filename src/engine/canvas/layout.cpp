/*
 * Measures and places the children of a rectangle in a line or a grid. Both layouts work in two
 * steps that share their sizing code: `Measure` tells what the content would take within a width,
 * and `Arrange` sizes the items again for the real rectangle and hands each its slot through
 * `Put`. Items are collected afresh in each step, so no sizes carry over. Y points up, so rows
 * advance by subtracting.
 */
#include "engine/canvas/layout.h"

namespace tavrin {
namespace {

/// The top left corner of a block of that size, aligned inside `room`.
Vector2 AlignedCorner(const Rect& room, Vector2 size, Vector2 alignment) {
  // A 40 x 20 block centred in a room from (0, 0) to (100, 100) has its lower left at (30, 40), so
  // this gives (30, 60).
  return room.min + (room.Size() - size) * alignment + Vector2(0, size.y);
}

}  // namespace

void Layout::OnCreated() {
  GetRect().layout = this;
  GetRect().InvalidateContent();
}

// Refills one member vector, so a reference from an earlier call shows the new items.
std::vector<Layout::Item>& Layout::CollectItems() {
  items.clear();
  for (const auto& child : GetObject().Children()) {
    UIRect* rect = child->IsActiveSelf() ? child->Find<UIRect>() : nullptr;
    if (!rect || rect->placement.ignoreLayout) continue;
    // A size of 0 marks an item as having none of its own; negative deltas are raised to it.
    items.push_back({.rect = rect, .ownSize = glm::max(rect->SizeDelta(), 0.0f), .flexible = rect->placement.flexible});
  }
  return items;
}

void Layout::Put(const Item& item, Vector2 topLeft) const {
  item.rect->TakeSlot({topLeft - Vector2(0, item.size.y), topLeft + Vector2(item.size.x, 0)}, GetRect().LocalRect());
}

Vector2 LineLayout::Measure(float widthLimit) {
  std::vector<Item>& line = CollectItems();
  const float room = widthLimit - config.padding.Size().x;
  const Vector2 natural = SizeItems(line, {UIRect::kUnlimited, UIRect::kUnlimited});
  // The limit is applied only if the natural width exceeds it; the second sizing overwrites the
  // first in `line`.
  return (natural.x <= room ? natural : SizeItems(line, {room, UIRect::kUnlimited})) + config.padding.Size();
}

void LineLayout::Arrange(const Rect& rect) {
  const Rect room = config.padding.Inside(rect);
  std::vector<Item>& line = CollectItems();
  Vector2 cursor = AlignedCorner(room, SizeItems(line, room.Size()), config.alignment);
  for (const Item& item : line) {
    Vector2 corner = AlignedCorner(room, item.size, config.alignment);
    // Across the line each item is aligned by itself; along it the cursor decides. The cursor
    // moves on both axes below, but only this one is read.
    corner[axis] = cursor[axis];
    Put(item, corner);
    cursor += Vector2(item.size.x + config.spacing, -item.size.y - config.spacing);
  }
}

// Widths come first, because the height of a text depends on its width.
Vector2 LineLayout::SizeItems(std::vector<Item>& line, Vector2 room) const {
  // In a row the items must share the width, so each first states its unconstrained wish; in a
  // column each may have the full width.
  for (Item& item : line) item.size.x = item.rect->PreferredSize(axis == 0 ? UIRect::kUnlimited : room.x).x;
  ShareRoom(line, 0, room.x);
  for (Item& item : line) item.size.y = item.rect->PreferredSize(item.size.x).y;
  ShareRoom(line, 1, room.y);

  Vector2 total;
  total[axis] = Gaps(line);
  for (const Item& item : line) {
    total[axis] += item.size[axis];
    total[1 - axis] = std::max(total[1 - axis], item.size[1 - axis]);
  }
  return total;
}

void LineLayout::ShareRoom(std::vector<Item>& line, int side, float room) const {
  if (room == UIRect::kUnlimited) return;
  if (side != axis) {
    for (Item& item : line) {
      // Only an item without a size of its own is cut to the room; a fixed one may stick out.
      const bool overflows = item.ownSize[side] == 0 && item.size[side] > room;
      if (item.flexible[side] > 0 || overflows) item.size[side] = room;
    }
    return;
  }

  float spare = room - Gaps(line);
  float flexible = 0;
  float yielding = 0;
  for (Item& item : line) {
    if (item.flexible[side] > 0) item.size[side] = item.ownSize[side];
    spare -= item.size[side];
    flexible += item.flexible[side];
    if (item.ownSize[side] == 0) yielding += item.size[side];
  }
  for (Item& item : line) {
    // In a room of 250 with gaps of 20 and a fixed item of 80, 150 is spare: flexible shares of 1
    // and 2, with no own size, get 50 and 100.
    if (spare > 0 && flexible > 0) item.size[side] += spare * item.flexible[side] / flexible;
    // Fixed items keep their size and the rest shrink in proportion: 40 fixed plus 60 and 20 in a
    // room of 100 is 20 over, so the factor is 0.75 and they become 45 and 15. The floor of 0
    // holds when the fixed items alone overflow.
    if (spare < 0 && yielding > 0 && item.ownSize[side] == 0) item.size[side] *= std::max(0.0f, 1 + spare / yielding);
  }
}

float LineLayout::Gaps(const std::vector<Item>& line) const {
  return line.empty() ? 0 : config.spacing * static_cast<float>(line.size() - 1);
}

Vector2 GridLayout::Measure(float widthLimit) {
  const int count = static_cast<int>(CollectItems().size());
  return SizeOf(Shape(count, widthLimit - config.padding.Size().x)) + config.padding.Size();
}

void GridLayout::Arrange(const Rect& rect) {
  const Rect room = config.padding.Inside(rect);
  std::vector<Item>& cells = CollectItems();
  const int count = static_cast<int>(cells.size());
  const Vector2Int shape = Shape(count, room.Width());
  const Vector2 step = config.cellSize + config.spacing;
  const float top = AlignedCorner(room, SizeOf(shape), config.alignment).y;

  int index = 0;
  for (Item& cell : cells) {
    const Vector2Int place(index % shape.x, index / shape.x);
    // A short last row is aligned by its own width: of 5 cells in 3 columns, the last row holds 2.
    const int inRow = std::min(shape.x, count - place.y * shape.x);
    const float left = AlignedCorner(room, SizeOf({inRow, 1}), config.alignment).x;
    cell.size = config.cellSize;
    Put(cell, Vector2(left, top) + Vector2(place.x, -place.y) * step);
    ++index;
  }
}

Vector2Int GridLayout::Shape(int count, float width) const {
  // `clamp` below needs an upper bound of at least 1. The zero shape is harmless in `Arrange`,
  // whose loop divides by it only when there are cells.
  if (count == 0) return {};
  // The half pixel keeps rounding from wrapping a row that was measured to fit exactly.
  const float fitting = (width + config.spacing.x + 0.5f) / (config.cellSize.x + config.spacing.x);
  const float wanted = config.columns > 0 ? static_cast<float>(config.columns) : fitting;
  // Clamped while still a float, so a huge width limit cannot overflow the conversion. A width of
  // 320 with cells of 100 and spacing of 10 gives 330.5 / 110, so 3 columns.
  const int columns = static_cast<int>(std::clamp(wanted, 1.0f, static_cast<float>(count)));
  // Rounds up: 7 cells in 3 columns take 3 rows.
  return {columns, (count + columns - 1) / columns};
}

Vector2 GridLayout::SizeOf(Vector2Int shape) const {
  // The last cell has no gap after it, hence the subtraction; the maximum turns an empty shape's
  // negative result into 0.
  return glm::max(Vector2(shape) * (config.cellSize + config.spacing) - config.spacing, 0.0f);
}

}  // namespace tavrin
