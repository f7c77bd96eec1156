#pragma once

#include "gameplay/board/block.h"

namespace tavrin {

class IRibbon;
class SpriteRenderer;
struct InGameAnimationSettings;

/// Asked about every step out of its block's cell and every step into it.
class ILocalRibbonBlocker : public virtual IBlockMechanic {
 public:
  virtual bool ShouldBlock(const IRibbon& ribbon, Vector2Int currentPos, Vector2Int nextPos) const = 0;
};

/// Asked about every step on the board. It must be placed before the ribbons are.
class IWorldRibbonBlocker : public virtual IBlockMechanic {
 public:
  virtual bool ShouldBlock(const IRibbon& ribbon, Vector2Int currentPos, Vector2Int nextPos) const = 0;
};

/// Told when a ribbon covers or leaves its block's cell, after the ribbon grid. It hears of a start cell only if it
/// is placed before the ribbons are.
class IBlockRibbonEventReceiver : public virtual IBlockMechanic {
 public:
  virtual void RibbonAddedBlock(IRibbon& ribbon) = 0;
  virtual void RibbonRemovedBlock(IRibbon& ribbon) = 0;
};

/// Marks a cell that two paths may share, each going straight through.
class ICrossing : public virtual IBlockMechanic {};

/// Marks a cell where a ribbon may end, as on an exit.
class IEndDot : public virtual IBlockMechanic {};

class IBlockGraphic {
 public:
  virtual ~IBlockGraphic() = default;
  virtual void RegisterForSpawnAnimation() = 0;
  virtual void DeregisterSpawnAnimation() = 0;
  virtual void StartSpawnAnimation() = 0;
  virtual void EndSpawnAnimation() = 0;
};

class IBlockErrorAnimator {
 public:
  virtual ~IBlockErrorAnimator() = default;
  virtual void ToggleErrorAnimation(bool value) = 0;
};

/// A pooled mechanic, spawned under its block. An `Init` or `ResetObject` of a subclass calls this one first.
class BaseBlockMechanics : public PooledComponent<>, public virtual IBlockMechanic {
 public:
  void Init(IBlock& owner);
  void Disable() override;
  void ResetObject() override;

  IBlock* GetBlock() const final { return block; }
  /// Its block's cell, which it remembers in the pool.
  Vector2Int Cell() const { return cell; }

 private:
  IBlock* block = nullptr;
  Vector2Int cell;
};

/// A mechanic that takes part in the level's start animation.
class GraphicalBlockMechanicBase : public BaseBlockMechanics, public IBlockGraphic {
 public:
  void Init(IBlock& owner);
  void ResetObject() override;
  void RegisterForSpawnAnimation() override;
  void DeregisterSpawnAnimation() override;

 protected:
  static const InGameAnimationSettings& AnimationSettings();
  /// Fades it in from nothing.
  static void PlayRendererSpawnAnimation(SpriteRenderer& renderer);
};

/// What the block grid says about crossings.
namespace RibbonSegmentCommonMethods {

bool HasBridge(Vector2Int currentPos);
/// Never: every path goes through a crossing at ground level.
inline bool OnTopOfABridge(Vector2Int /*currentPos*/, Vector2Int /*lastPos*/) { return false; }
/// A crossing's roof also reaches over the cell above it.
bool IsOverlappedByBridge(Vector2Int currentPos, Vector2Int lastPos);

}  // namespace RibbonSegmentCommonMethods

}  // namespace tavrin
