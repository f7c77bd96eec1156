#pragma once

#include "core/game/colors.h"
#include "core/numbers/ranges.h"
#include "gameplay/board/block.h"
#include "gameplay/editor/level_editor_input.h"

namespace tavrin {

class SpriteRenderer;

/// A cell of the board that is being laid out. It holds no mechanics.
class LevelEditorBlock final : public Component, public IBlock {
 public:
  /// Without a sprite, it takes that of its own object.
  explicit LevelEditorBlock(SpriteRenderer* sprite = nullptr) : sprite(sprite) {}

  void Init(Vector2Int cell);

  SpriteRenderer* GetSprite() const { return sprite; }
  RibbonColor Color() const { return color; }
  void SetColor(RibbonColor value) { color = value; }
  Vector2Int GridPosition() const override { return gridPosition; }
  /// Throws.
  MechanicsHolder<IBlockMechanic>& MechanicHolder() override;

 private:
  SpriteRenderer* sprite;
  RibbonColor color = RibbonColor::None;
  Vector2Int gridPosition;
};

/// Takes the taps on a block, and leaves drags to others.
class BlockInputHandler final : public Component, public ILevelEditorInputHandler {
 public:
  void Init() override { block = GetObject().Find<LevelEditorBlock>(); }
  void ResetObject() override {}
  void HandleTap(const Finger&) override {}
  bool TestAcceptDrag(const Finger&) const override { return false; }
  void HandleDrag(const Finger&) override {}

  LevelEditorBlock* GetBlock() const { return block; }

 private:
  LevelEditorBlock* block = nullptr;
};

class LevelEditorBlockGrid final : public InfiniteGridBaseComponent<LevelEditorBlock> {
 public:
  using InfiniteGridBaseComponent::InfiniteGridBaseComponent;

  /// Also puts the block's object on that cell.
  void Set(Vector2Int index, LevelEditorBlock* object, bool overrideWarning = true) override;

  using InfiniteGridBase::IsEmpty;
  /// Whether both ends and the way between them are free. The way runs diagonally until it is in line with `end`.
  bool IsEmpty(Vector2Int start, Vector2Int end) const;
};

/// Makes and deletes the blocks of a grid.
class LevelEditorBlockHandler final : public IReset {
 public:
  explicit LevelEditorBlockHandler(Template<LevelEditorBlock> recipe) : recipe(std::move(recipe)) {}

  void Init(LevelEditorBlockGrid& grid) { blockGrid = &grid; }
  /// Deletes every block.
  void ResetObject() override;

  /// Leaves a block on just the cells from minus half the size, rounded down, to half the size, rounded up.
  void FillGrid(Vector2Int size);
  LevelEditorBlock& CreateBlock(Vector2Int cell);
  void DeleteUnusedBlocks(MinMaxInt rows, MinMaxInt columns);
  void DeleteBlock(Vector2Int cell);

 private:
  std::vector<Vector2Int> FilledCells() const;

  Template<LevelEditorBlock> recipe;
  LevelEditorBlockGrid* blockGrid = nullptr;
};

Template<LevelEditorBlock> LevelEditorBlockTemplate();

}  // namespace tavrin
