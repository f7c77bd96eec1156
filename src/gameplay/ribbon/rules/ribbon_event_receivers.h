#pragma once

#include "core/pooling/lifecycle_interfaces.h"
#include "engine/math/vector.h"

namespace tavrin {

class BlockGrid;
class Ribbon;
class RibbonGrid;

/// Told after a ribbon has gained or lost a point, before any signal.
class IRibbonEventReceiver : public virtual IReset {
 public:
  virtual void AddedPoint(Ribbon& line, Vector2Int point) = 0;
  virtual void RemovedPoint(Ribbon& line, Vector2Int point) = 0;
};

/// Keeps the ribbon grid true to the ribbon.
class AddRibbonToGrid final : public IRibbonEventReceiver {
 public:
  explicit AddRibbonToGrid(RibbonGrid& grid) : grid(grid) {}
  void AddedPoint(Ribbon& line, Vector2Int point) override;
  void RemovedPoint(Ribbon& line, Vector2Int point) override;
  void ResetObject() override {}

 private:
  RibbonGrid& grid;
};

/// Tells the mechanics of the cell.
class SendLineEventToBlock final : public IRibbonEventReceiver {
 public:
  explicit SendLineEventToBlock(const BlockGrid& grid) : grid(grid) {}
  void AddedPoint(Ribbon& line, Vector2Int point) override;
  void RemovedPoint(Ribbon& line, Vector2Int point) override;
  void ResetObject() override {}

 private:
  const BlockGrid& grid;
};

}  // namespace tavrin
