#pragma once

#include "gameplay/board/block.h"

namespace tavrin {

/// The level's blocks: those of its record, then the exits, then the filled holes.
class BlockGrid final : public InfiniteGridBaseComponent<Block>, public virtual IReset {
 public:
  using InfiniteGridBaseComponent::InfiniteGridBaseComponent;

  /// Has the next level reset empty it.
  void Init();
  void ResetObject() override;

  /// Also puts the block's object on that cell.
  void Set(Vector2Int index, Block* object, bool overrideWarning = true) override;

  /// The block of a cell that must have one; throws otherwise.
  Block& At(Vector2Int index) const;

  /// The first `T` on the block of that cell. Null if there is none, or no block.
  template <class T>
  T* MechanicAt(Vector2Int index) const {
    Block* block = Get(index);
    return block ? block->MechanicHolder().GetMechanic<T>() : nullptr;
  }

  /// The cell of a world point if its centre is within `maxDistance`, or else the fallback.
  Vector2Int ConverteIfClose(Vector2 position, Vector2Int fallbackPosition, float maxDistance) const;
};

}  // namespace tavrin
