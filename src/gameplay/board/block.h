#pragma once

#include "core/pooling/spawn_manager.h"
#include "gameplay/board/infinite_grid.h"
#include "gameplay/board/mechanics_holder.h"

namespace tavrin {

class IBlock;

class IBlockMechanic : public IMechanic {
 public:
  /// Null while the mechanic is in its pool.
  virtual IBlock* GetBlock() const = 0;
};

class IBlock : public IMechanicsHolder<IBlockMechanic>, public IGridObject {};

/// One cell of the board. All that it does and shows comes from the mechanics that are spawned under it.
class Block final : public PooledComponent<>, public IBlock {
 public:
  void Init(Vector2Int cell);
  void ResetObject() override;

  Vector2Int GridPosition() const override { return gridPosition; }
  using IBlock::MechanicHolder;
  MechanicsHolder<IBlockMechanic>& MechanicHolder() override { return mechanicHolder; }

 private:
  Vector2Int gridPosition;
  MechanicsHolder<IBlockMechanic> mechanicHolder;
};

Template<Block> BlockTemplate();

}  // namespace tavrin
