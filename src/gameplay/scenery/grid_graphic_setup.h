#pragma once

#include <array>
#include <vector>

#include "core/grid/surrounding_mask.h"
#include "core/pooling/spawn_manager.h"
#include "engine/render/sprite.h"
#include "gameplay/level/setup/setup_level.h"

namespace tavrin {

/// The root of a level's scenery, which takes all of it back to the pools when the level is reset.
class GridGraphic final : public PooledComponent<ResetLevelSignal> {
 public:
  void Init() { RegisterForDespawn(); }
  void ResetObject() override;
};

/// The cells that are drawn as ground: the blocks, and a lane beyond each start and each exit.
class DrawnCells final {
 public:
  void Fill(ILevelSave& level);

  bool Contains(Vector2Int cell) const;
  /// Both in a fixed order, on which a level's scenery depends.
  const std::vector<Vector2Int>& Grid() const { return grid; }
  /// The cells that are not drawn and touch one that is, at a corner too.
  const std::vector<Vector2Int>& Boundary() const { return boundary; }
  /// Which of the eight neighbours are drawn.
  SurroundingMask GetMask(Vector2Int cell) const;

 private:
  std::vector<Vector2Int> grid;
  std::vector<Vector2Int> boundary;
  /// `grid` in the order of x, then y.
  std::vector<std::pair<int, int>> sorted;
};

/// Works out the ground and makes the scenery's root, then runs the steps that dress it.
class GridGraphicSetup final : public BaseSetupLevel {
 public:
  GridGraphicSetup();

  void Setup(ILevelSave& level) override;
  const DrawnCells& Cells() const { return cells; }
  Object& Parent() const { return *parent; }

 private:
  std::vector<std::unique_ptr<BaseSetupLevel>> childSetups;
  DrawnCells cells;
  Handle<Object> parent;
};

class GridBackgroundSetup final : public BaseSetupLevel {
 public:
  explicit GridBackgroundSetup(const GridGraphicSetup& gridGraphicSetup) : gridGraphicSetup(gridGraphicSetup) {}
  void Setup(ILevelSave& level) override;

 private:
  const GridGraphicSetup& gridGraphicSetup;
};

/// The outline's pictures for every mask of drawn neighbours: one for each quarter of the cell, or none there.
class GridBoundaryTemplateData final {
 public:
  using Quarters = std::array<Sprite, 4>;

  GridBoundaryTemplateData();
  const Quarters& Get(SurroundingMask mask) const { return boundaryData[static_cast<std::size_t>(mask) / 2]; }

 private:
  std::vector<Quarters> boundaryData;
};

class GridBoundarySetup final : public BaseSetupLevel {
 public:
  explicit GridBoundarySetup(const GridGraphicSetup& gridGraphicSetup) : gridGraphicSetup(gridGraphicSetup) {}
  void Setup(ILevelSave& level) override;

 private:
  const GridGraphicSetup& gridGraphicSetup;
  GridBoundaryTemplateData boundaryTemplateData;
};

/// Within `SortingLayers::kGround`, below the cells.
namespace GroundOrder {
inline constexpr int kDecal = -30;
inline constexpr int kOutline = -20;
inline constexpr int kTile = -10;
}  // namespace GroundOrder

}  // namespace tavrin
