#pragma once

#include <vector>

#include "engine/canvas/ui_rect.h"

namespace tavrin {

/// Places the active children of its object. A child's anchored position is then measured from the top left corner.
class Layout : public RectComponent {
 public:
  /// The size that the children need within that width.
  virtual Vector2 Measure(float widthLimit) = 0;
  virtual void Arrange(const Rect& rect) = 0;

 protected:
  struct Item {
    UIRect* rect = nullptr;
    Vector2 size;
    /// As the child declares them.
    Vector2 ownSize;
    Vector2 flexible;
  };

  /// The children to place. The list is reused by the next call.
  std::vector<Item>& CollectItems();
  void Put(const Item& item, Vector2 topLeft) const;

 private:
  void OnCreated() final;

  std::vector<Item> items;
};

struct LineLayoutConfig {
  float spacing = 0;
  Padding padding;
  /// Where the children go when they leave room.
  Vector2 alignment = Anchor::Center;
};

/// A row or a column.
class LineLayout : public Layout {
 public:
  using Config = LineLayoutConfig;

  Vector2 Measure(float widthLimit) final;
  void Arrange(const Rect& rect) final;

 protected:
  LineLayout(int axis, const Config& config) : config(config), axis(axis) {}

 private:
  /// Sizes the items for that much room, of which either side may be unlimited, and returns the size of their line.
  Vector2 SizeItems(std::vector<Item>& line, Vector2 room) const;
  void ShareRoom(std::vector<Item>& line, int side, float room) const;
  float Gaps(const std::vector<Item>& line) const;

  Config config;
  int axis;
};

/// Left to right. When the children are too wide, those without a width of their own give way.
class RowLayout final : public LineLayout {
 public:
  explicit RowLayout(const Config& config = {}) : LineLayout(0, config) {}
};

/// Top to bottom.
class ColumnLayout final : public LineLayout {
 public:
  explicit ColumnLayout(const Config& config = {}) : LineLayout(1, config) {}
};

/// Equal cells, row by row.
class GridLayout final : public Layout {
 public:
  struct Config {
    Vector2 cellSize{100, 100};
    /// With 0, as many as fit.
    int columns = 0;
    Vector2 spacing;
    Padding padding;
    /// Also places a last row that is not full.
    Vector2 alignment = Anchor::Top;
  };

  explicit GridLayout(const Config& config) : config(config) {}

  Vector2 Measure(float widthLimit) override;
  void Arrange(const Rect& rect) override;

 private:
  /// Columns and rows.
  Vector2Int Shape(int count, float width) const;
  Vector2 SizeOf(Vector2Int shape) const;

  Config config;
};

}  // namespace tavrin
