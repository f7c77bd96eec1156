#pragma once

#include "gameplay/board/infinite_grid.h"
#include "gameplay/level/in_game_constant.h"
#include "gameplay/ribbon/view/ribbon_renderer.h"

namespace tavrin {

/// A path that is being laid out. It knows nothing of the board, and may run over itself.
class LevelEditorRibbon final : public Component, public IRibbon, public IGridObject {
 public:
  explicit LevelEditorRibbon(RibbonRendererSetting renderingSetting) : renderingSetting(std::move(renderingSetting)) {}

  /// Its first two points are one far behind its object, along the object's x axis, and the object's own cell.
  void Init(RibbonColor ribbonColor, Direction startDir, Direction exitDir) override;
  /// Steps through each cell of the straight way towards a world position. Only `Init` draws.
  void Move(Vector2 position) override;
  void Move(Vector2Int cell);
  void ResetObject() override {}

  bool PerformAddTests(Vector2Int cell) const;
  bool PerformRemoveTests(Vector2Int cell) const;
  Vector2Int GetDirectionTowardsEnd() const { return RoundToInt(RightAxis()); }
  Vector2Int GetDirectionTowardsStart() const { return -GetDirectionTowardsEnd(); }

  RibbonColor Color() const override { return color; }
  Direction StartDirection() const override { return startDirection; }
  Direction ExitDirection() const override { return exitDirection; }
  const RibbonPoints& Points() const override { return points; }
  Vector2Int GridPosition() const override { return gridPosition; }
  using IRibbon::MechanicHolder;
  MechanicsHolder<IRibbonMechanic>& MechanicHolder() override { return mechanicHolder; }

 private:
  Vector2 RightAxis() const { return UnitVectorAt(GetObject().Rotation()); }

  RibbonRendererSetting renderingSetting;
  std::optional<RibbonRenderer> renderer;
  RibbonColor color = RibbonColor::None;
  Direction startDirection = Direction::Up;
  Direction exitDirection = Direction::Up;
  Vector2Int gridPosition;
  PerformantQueue<Vector2Int> pointsList{InGameConstant::MAX_RIBBON_POINTS};
  RibbonPoints points{pointsList};
  MechanicsHolder<IRibbonMechanic> mechanicHolder;
};

/// Its ranges follow `VectorHelper::MoveStraightTowards`.
class LevelEditorRibbonGrid final : public InfiniteGridBaseComponent<LevelEditorRibbon> {
 public:
  using InfiniteGridBase::IsEmpty;
  using InfiniteGridBase::Set;
  using InfiniteGridBaseComponent::InfiniteGridBaseComponent;

  /// Leaves out `start`.
  void Set(Vector2Int start, Vector2Int end, LevelEditorRibbon* ribbon);
  /// Includes `start`.
  bool IsEmpty(Vector2Int start, Vector2Int end) const;
};

/// Holds what it takes to make ribbons on a grid. It makes none yet.
class LevelEditorRibbonGenerator final : public IReset {
 public:
  explicit LevelEditorRibbonGenerator(Template<LevelEditorRibbon> recipe) : recipe(std::move(recipe)) {}

  void Init(LevelEditorRibbonGrid& grid) { ribbonGrid = &grid; }
  /// Throws.
  void ResetObject() override;

  const Template<LevelEditorRibbon>& Recipe() const { return recipe; }
  LevelEditorRibbonGrid* RibbonGrid() const { return ribbonGrid; }

 private:
  Template<LevelEditorRibbon> recipe;
  LevelEditorRibbonGrid* ribbonGrid = nullptr;
};

Template<LevelEditorRibbon> LevelEditorRibbonTemplate();

}  // namespace tavrin
