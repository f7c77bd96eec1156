#pragma once

#include <functional>

#include "core/geometry/bounds_int.h"
#include "gameplay/board/block_grid.h"
#include "gameplay/level/in_game_reference_manager.h"
#include "gameplay/level/setup/setup_level.h"

namespace tavrin {

class BlockOverlappedTest;
class EmptyBlock;
class ExitPoint;

/// Spawns a mechanic under the block of a cell, which must have one, and calls its `Init(block, args...)`.
template <class T, class... Args>
T& PlaceMechanic(const Template<T>& recipe, Vector2Int cell, Args&&... args) {
  Block& block = InGameReferenceManager::BlockGrid().At(cell);
  T& mechanic = SpawnManager::Spawn(recipe, &block.GetObject());
  mechanic.Init(block, std::forward<Args>(args)...);
  return mechanic;
}

/// The base of a step that spawns one kind of thing.
template <class T>
class TemplateSetup : public BaseSetupLevel {
 public:
  explicit TemplateSetup(Template<T> recipe) : recipe(std::move(recipe)) {}

  void Reserve(std::size_t /*blocks*/, std::size_t few) override { SpawnManager::Reserve(recipe, few); }

 protected:
  Template<T> recipe;
};

/// A block on each cell of the record and on each exit; then its own steps.
class BlockSetup final : public TemplateSetup<Block> {
 public:
  using TemplateSetup::TemplateSetup;

  void Setup(ILevelSave& level) override;
  void Reserve(std::size_t blocks, std::size_t few) override {
    SpawnManager::Reserve(recipe, blocks);
    mechanicsSetup.Reserve(blocks, few);
  }
  Block& CreateBlock(Vector2Int gridPosition) const;

  SetupSteps mechanicsSetup;
};

/// Fills each hole of a single cell with a hedge.
class EmptyBlockSetup final : public TemplateSetup<EmptyBlock> {
 public:
  EmptyBlockSetup(const BlockSetup& blockSetup, Template<EmptyBlock> recipe)
      : TemplateSetup(std::move(recipe)), blockSetup(blockSetup) {}

  void Setup(ILevelSave& level) override;

  /// Around the origin and the record's blocks; its maximum is a cell too.
  static BoundsInt CreateBoundForLevel(ILevelSave& level);
  static void ForeachEmptyPosition(const BoundsInt& box, const std::function<void(Vector2Int)>& action);
  static bool HasBlockOnAllSide(const BlockGrid& grid, Vector2Int gridPos);
  void CreateEmptyBlock(Vector2Int position) const;

 private:
  const BlockSetup& blockSetup;
};

class ExitPointSetup final : public TemplateSetup<ExitPoint> {
 public:
  using TemplateSetup::TemplateSetup;
  void Setup(ILevelSave& level) override;
};

/// Only the record's blocks have to be covered: not the exits, nor the filled holes.
class BlockOverlappedTestSetup final : public TemplateSetup<BlockOverlappedTest> {
 public:
  using TemplateSetup::TemplateSetup;
  void Setup(ILevelSave& level) override;
};

}  // namespace tavrin
