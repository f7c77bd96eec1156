#pragma once

#include "core/collections/performant_queue.h"
#include "core/game/colors.h"
#include "core/grid/direction.h"
#include "core/pooling/spawn_manager.h"
#include "gameplay/board/mechanics_holder.h"

namespace tavrin {

class IRibbon;

class IRibbonMechanic : public IMechanic {
 public:
  /// Null while the mechanic is in its pool.
  virtual IRibbon* GetRibbon() const = 0;
  virtual void Init(IRibbon& ribbon) = 0;
};

using RibbonPoints = ReadonlyPerformantQueue<Vector2Int>;

/// The path that the player drags, from a fixed start cell at the edge of the board.
class IRibbon : public IMechanicsHolder<IRibbonMechanic>, public virtual IReset {
 public:
  virtual RibbonColor Color() const = 0;
  /// From the start cell away from the board.
  virtual Direction StartDirection() const = 0;
  /// From the last cell of its stored solution to the exit.
  virtual Direction ExitDirection() const = 0;
  /// The covered cells, from the start to the head. There is always one.
  virtual const RibbonPoints& Points() const = 0;

  /// The cell under its object becomes its start.
  virtual void Init(RibbonColor color, Direction startDirection, Direction exitDirection) = 0;
  /// Tries one step towards a world position, along the axis on which that is farther from the head.
  virtual void Move(Vector2 position) = 0;

  Vector2Int Head() const { return Points().Peek(); }
  /// Before the start lies the cell off the board that the ribbon comes from.
  Vector2Int PointBefore(int index) const {
    return index > 0 ? Points()[index - 1] : Points()[0] + ToVectorInt(StartDirection());
  }
  Vector2Int PointBeforeHead() const { return PointBefore(Points().Count() - 1); }
};

/// A pooled component, spawned under its ribbon. An `Init` or `ResetObject` of a subclass calls this one first.
class RibbonMechanicsBase : public PooledComponent<>, public IRibbonMechanic {
 public:
  void Init(IRibbon& owner) override;
  void Disable() override { SetEnabled(false); }
  void ResetObject() override;

  IRibbon* GetRibbon() const final { return ribbon; }

 protected:
  /// Whether a signal is about this component's ribbon.
  bool IsMine(const IRibbon& other) const { return &other == ribbon; }

 private:
  IRibbon* ribbon = nullptr;
};

}  // namespace tavrin
