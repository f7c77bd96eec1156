/*
 * Works out which cells of a level are drawn as ground and dresses them with tiles, an outline and
 * scenery. Setup spawns a root object, fills the cell lists from the level, then runs its child
 * steps, which read both back through a reference to the setup that owns them. What the steps
 * spawn hangs under that root, whose reset returns it to the pools.
 */
#include "gameplay/scenery/grid_graphic_setup.h"

#include <fmt/format.h>

#include <algorithm>

#include "core/pooling/bare_template.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/sprite_shapes.h"
#include "gameplay/board/block_grid.h"
#include "gameplay/board/gameplay_layering.h"
#include "gameplay/level/in_game_reference_manager.h"
#include "gameplay/scenery/folliage_spawner.h"

namespace tavrin {
namespace {

constexpr int kLaneLength = 9;

void AddOnce(std::vector<Vector2Int>& cells, Vector2Int cell) {
  // From the back, where a cell's neighbours are.
  if (std::find(cells.rbegin(), cells.rend(), cell) == cells.rend()) cells.push_back(cell);
}

// The order of visits fixes the order of the boundary, and with it which points the seeded plants
// get.
void ForEachNeighbour(const auto& visit) {
  for (int x = -1; x <= 1; ++x) {
    for (int y = -1; y <= 1; ++y) {
      if (x != 0 || y != 0) visit(Vector2Int(x, y));
    }
  }
}

/// One cell of the outline.
class BoundaryPiece final : public Renderer {
 public:
  BoundaryPiece() : Renderer(GroundOrder::kOutline, SortingLayers::kGround) {}

  void SetQuarters(const GridBoundaryTemplateData::Quarters& value) { quarters = value; }
  void Draw(DrawList& list) override {
    for (const Sprite& quarter : quarters) DrawSprite(list, quarter, quarter.Bounds(), Color::White());
  }

 private:
  GridBoundaryTemplateData::Quarters quarters;
};

}  // namespace

void GridGraphic::ResetObject() {
  // Counts down from the last child, so the indices still to come stay valid whether or not a
  // despawned child leaves the list.
  for (int left = GetObject().ChildCount(); left > 0; --left) SpawnManager::Despawn(GetObject().Child(left - 1));
  UnregisterFromDespawn();
}

void DrawnCells::Fill(ILevelSave& level) {
  grid.clear();
  for (IBlockSave& block : level.Blocks()) AddOnce(grid, block.GridPosition());
  const auto addLane = [this](Vector2Int from, Direction direction) {
    // From (4, 2) with direction (1, 0) this adds (5, 2) to (13, 2), less the cells that a block
    // or another lane already gave.
    for (int k = 1; k <= kLaneLength; ++k) AddOnce(grid, from + ToVectorInt(direction) * k);
  };
  for (IRibbonSave& ribbon : level.Tavrin()) {
    addLane(ribbon.Points().front(), ribbon.StartDirection());
    addLane(ribbon.Points().back(), ribbon.ExitDirection());
  }

  // Contains searches this list, so it must be rebuilt and sorted before the boundary is worked
  // out below.
  sorted.clear();
  for (const Vector2Int& cell : grid) sorted.emplace_back(cell.x, cell.y);
  std::ranges::sort(sorted);

  boundary.clear();
  for (const Vector2Int& cell : grid) {
    ForEachNeighbour([&](Vector2Int offset) {
      if (!Contains(cell + offset)) AddOnce(boundary, cell + offset);
    });
  }
}

bool DrawnCells::Contains(Vector2Int cell) const {
  return std::ranges::binary_search(sorted, std::pair(cell.x, cell.y));
}

SurroundingMask DrawnCells::GetMask(Vector2Int cell) const {
  SurroundingMask mask = SurroundingMask::None;
  ForEachNeighbour([&](Vector2Int offset) {
    if (Contains(cell + offset)) mask = mask | SurroundingAt(offset);
  });
  return mask;
}

GridGraphicSetup::GridGraphicSetup() {
  // The steps keep a reference to this object, so it must stay at its address. Each mood gets a
  // spawner, whose Setup returns at once unless the pack's difficulty matches.
  childSetups.push_back(std::make_unique<GridBackgroundSetup>(*this));
  childSetups.push_back(std::make_unique<GridBoundarySetup>(*this));
  for (FolliageSpawner::Config& mood : FolliageMoods()) {
    childSetups.push_back(std::make_unique<FolliageSpawner>(*this, std::move(mood)));
  }
}

void GridGraphicSetup::Setup(ILevelSave& level) {
  const auto root = BareTemplate<GridGraphic>("Scenery");
  GridGraphic& graphic = SpawnManager::Spawn(root, &InGameReferenceManager::BlockGrid().CellParent());
  graphic.Init();
  // Parent and cells must both be set before the loop, as the steps read them while they run.
  parent = graphic.GetObject();
  cells.Fill(level);
  for (const auto& step : childSetups) step->Setup(level);
}

void GridBackgroundSetup::Setup(ILevelSave&) {
  const Template<SpriteRenderer> tile("GroundTile", [](Object& root) -> SpriteRenderer& {
    auto& sprite = root.Add<SpriteRenderer>(Sprite("board/ground/tile"), GroundOrder::kTile);
    sprite.SetSortingLayer(SortingLayers::kGround);
    return sprite;
  });
  for (const Vector2Int& cell : gridGraphicSetup.Cells().Grid()) {
    SpawnManager::Spawn(tile, Vector2(cell), &gridGraphicSetup.Parent());
  }
}

GridBoundaryTemplateData::GridBoundaryTemplateData() : boundaryData(512) {
  const std::pair<const char*, Vector2Int> corners[] = {
      {"tl", {-1, 1}}, {"tr", {1, 1}}, {"bl", {-1, -1}}, {"br", {1, -1}}};
  for (std::size_t quarter = 0; quarter < std::size(corners); ++quarter) {
    const auto& [name, corner] = corners[quarter];
    const auto edge = [&name](const char* kind) { return Sprite(fmt::format("board/ground/edge_{}_{}", name, kind)); };
    const Sprite inner = edge("in"), level = edge("h"), upright = edge("v"), outer = edge("out");
    for (std::size_t index = 0; index < boundaryData.size(); ++index) {
      const auto drawn = [index](Vector2Int offset) {
        // Get halves the mask to find its entry, and doubling the index gives the mask back: mask
        // 6 is entry 3.
        return HasFlag(SurroundingMask(index * 2), SurroundingAt(offset));
      };
      // For the two bottom corners this is the neighbour below.
      const bool over = drawn({0, corner.y});
      const bool beside = drawn({corner.x, 0});
      Sprite& sprite = boundaryData[index][quarter];
      // A drawn side decides the picture before the diagonal is looked at. With the right
      // neighbour alone drawn, tr and br take upright, while tl and bl stay without a picture.
      if (over || beside) {
        sprite = over && beside ? inner : over ? level : upright;
      } else if (drawn(corner)) {
        sprite = outer;
      }
    }
  }
}

void GridBoundarySetup::Setup(ILevelSave&) {
  const auto piece = BareTemplate<BoundaryPiece>("Outline");
  const DrawnCells& cells = gridGraphicSetup.Cells();
  for (const Vector2Int& cell : cells.Boundary()) {
    SpawnManager::Spawn(piece, Vector2(cell), &gridGraphicSetup.Parent())
        .SetQuarters(boundaryTemplateData.Get(cells.GetMask(cell)));
  }
}

}  // namespace tavrin
