/*
 * Plants trees and bushes around the drawn cells and strews flat decals over the land beyond, for
 * levels whose pack has the spawner's difficulty. Setup reseeds one generator, then fills the
 * cells next to the ground, the land farther out, and last the decals. Both plant stages go
 * through TrySpawn and share the list of taken positions, so later plants keep clear of earlier
 * ones. The grid setup must have its cells and parent ready before Setup runs.
 */
#include "gameplay/scenery/folliage_spawner.h"

#include <fmt/format.h>

#include "engine/render/sprite_renderer.h"
#include "gameplay/board/gameplay_layering.h"
#include "state/progress/progress_settings.h"
#include "ui/theme/palette_components.h"

namespace tavrin {
namespace {

constexpr int kTriesForAPlace = 100;
constexpr float kDecalsPerCell = 0.55f;

/// Touching counts.
bool Meet(const Rect& a, const Rect& b) {
  return a.min.x <= b.max.x && b.min.x <= a.max.x && a.min.y <= b.max.y && b.min.y <= a.max.y;
}

Rect Widened(const Rect& box, Vector2Int by) { return {box.min - Vector2(by), box.max + Vector2(by)}; }

// The builder captures copies of its arguments, so the template may outlive them. An order from 0
// to 2 gives -30 to -28, still under the outline at -20.
Template<SpriteRenderer> DecalTemplate(const std::string& name, int order, bool tinted) {
  return {name, [=](Object& root) -> SpriteRenderer& {
            auto& sprite = root.Add<SpriteRenderer>(Sprite("board/scenery/" + name), GroundOrder::kDecal + order);
            sprite.SetSortingLayer(SortingLayers::kGround);
            if (tinted) root.Add<SetSpriteColorFromPallet>(sprite, ColorPallet::BackgroundShadow);
            return sprite;
          }};
}

}  // namespace

void FolliageSpawner::Setup(ILevelSave& level) {
  if (config.templates.empty() || Progress().currentPack.GetValue().Difficulty() != config.packDifficulty) return;

  const LevelInformation info = Progress().currentLevel.GetValue();
  // Pack index 2 and level index 3 give the seed 2030. Every later draw takes from this one
  // sequence, so adding, removing or reordering a draw changes the scenery of existing levels.
  random = SeededRandom(static_cast<int>(info.packIndex * 1000u + info.levelIndex * 10u));
  // The spawner is kept from level to level, and positions left from the last one would block
  // places in this one.
  spawned.clear();
  SpawnNearGrid(GetRandom(config.nearGridFolliageCount, random));

  Rect blocks;
  for (IBlockSave& block : level.Blocks()) blocks = blocks.Including(Vector2(block.GridPosition()));
  // With blocks from (0, 0) to (4, 6), padding (0, 0) and range (2, 5), this is (-1, -1) to (5,
  // 7), and plants and decals reach out to (-3, -6) and (7, 12).
  const Rect keepOut = Widened(blocks, config.spawnPadding + 1);
  SpawnOnTerrain(keepOut, GetRandom(config.terrainFolliageCount, random));
  ScatterDecals(Widened(keepOut, config.spawnRange));
}

void FolliageSpawner::SpawnNearGrid(int count) {
  std::vector<Vector2Int> edgePoints = gridSetup.Cells().Boundary();
  // Shuffles a copy of the shared boundary: each round swaps the last of the first n points with a
  // random one among them.
  for (int n = static_cast<int>(edgePoints.size()); n >= 2; --n) {
    std::swap(edgePoints[static_cast<std::size_t>(n - 1)], edgePoints[static_cast<std::size_t>(random.Next(n))]);
  }
  for (; count > 0 && !edgePoints.empty(); --count) {
    const GridObjectTemplate& plant = SelectRandomTemplate();
    const Vector2 aside = (plant.footprint.Size() + plant.GetBoundsCenterOffset()) / 2.0f + 0.1f;
    const Vector2 nudges[] = {{}, {aside.x, 0}, {-aside.x, 0}, {0, aside.y}, {0, -aside.y}};
    // The search stops at the first nudge that fits, so a point gets one plant at most. It is used
    // up even if the plant found no room, and when the points run out fewer plants appear than
    // asked.
    for (bool placed = false; !placed && !edgePoints.empty(); edgePoints.pop_back()) {
      placed = std::ranges::any_of(nudges,
                                   [&](Vector2 nudge) { return TrySpawn(plant, Vector2(edgePoints.back()) + nudge); });
    }
  }
}

void FolliageSpawner::SpawnOnTerrain(const Rect& keepOut, int count) {
  const Rect area = Widened(keepOut, config.spawnRange);
  // A plant that finds no place in 100 tries ends the loop, so crowded land gets fewer plants than
  // asked.
  for (bool placed = true; placed && count > 0; --count) {
    const GridObjectTemplate& plant = SelectRandomTemplate();
    placed = false;
    for (int tries = 0; !placed && tries < kTriesForAPlace; ++tries) {
      const Vector2 position(RoundToInt(RandomPointIn(area)));
      placed = !Meet(keepOut, {position, position}) && TrySpawn(plant, position);
    }
  }
}

void FolliageSpawner::ScatterDecals(const Rect& area) {
  const std::array decals{DecalTemplate("patch", 0, true), DecalTemplate("tuft_1", 1, true),
                          DecalTemplate("tuft_2", 1, true), DecalTemplate("pebbles", 1, true),
                          DecalTemplate("flowers", 2, false)};
  // Flowers must stay last in the array, since shortening the draw by one is what leaves them out.
  const int kinds = static_cast<int>(decals.size()) - (config.hasFlowers ? 0 : 1);
  for (int left = RoundToInt(area.Width() * area.Height() * kDecalsPerCell); left > 0; --left) {
    const auto kind = static_cast<std::size_t>(random.Next(kinds));
    const Vector2 position = RandomPointIn(area);
    const float scale = kind == 0 ? GetRandom(Range{1, 2}, random) : 1;
    // A decal that falls on drawn ground is dropped without another try.
    if (gridSetup.Cells().Contains(RoundToInt(position))) continue;
    SpawnManager::Spawn(decals[kind], position, &gridSetup.Parent()).GetObject().SetLocalScale(scale);
  }
}

const GridObjectTemplate& FolliageSpawner::SelectRandomTemplate() {
  return config.templates[static_cast<std::size_t>(random.Next(static_cast<int>(config.templates.size())))];
}

bool FolliageSpawner::DistanceTest(Vector2 position) const {
  const float least = config.minDistanceFromOthers * config.minDistanceFromOthers;
  // Compares squares. With a least distance of 1.3, plants one cell apart have 1 against 1.69 and
  // fail, while diagonal neighbours have 2 and pass.
  return std::ranges::all_of(spawned, [&](Vector2 other) { return SquaredLength(other - position) > least; });
}

// A cell's box reaches up, to keep clear of what stands on it.
bool FolliageSpawner::IsOverlappingGrid(const GridObjectTemplate& plant, Vector2 position) const {
  // The cells include the lanes, which can run on past the rectangle that terrain plants avoid, so
  // this test is what keeps plants off them.
  const Rect bounds = plant.GetBoundsAt(position);
  return std::ranges::any_of(gridSetup.Cells().Grid(), [&](Vector2Int cell) {
    return Meet(bounds, Rect::Around(Vector2(cell) + Vector2(0, 0.4f), {1.25f, 1.8f}));
  });
}

bool FolliageSpawner::TrySpawn(const GridObjectTemplate& plant, Vector2 position) {
  if (!DistanceTest(position) || IsOverlappingGrid(plant, position)) return false;
  GridObject& object = SpawnManager::Spawn(plant.object, position, &gridSetup.Parent());
  object.Init();
  object.SetSorting(config.sortingOffset);
  spawned.push_back(position);
  return true;
}

Vector2 FolliageSpawner::RandomPointIn(const Rect& area) {
  const float x = GetRandom(Range{area.min.x, area.max.x}, random);
  return {x, GetRandom(Range{area.min.y, area.max.y}, random)};
}

std::vector<FolliageSpawner::Config> FolliageMoods() {
  const std::pair<PackDifficulty, const char*> moods[] = {{PackDifficulty::Bonus, "blossom"},
                                                          {PackDifficulty::Normal, "meadow"},
                                                          {PackDifficulty::Hard, "autumn"},
                                                          {PackDifficulty::VeryHard, "frost"}};
  std::vector<FolliageSpawner::Config> configs;
  for (const auto& [difficulty, mood] : moods) {
    // The board's own planting: a thick wood kept close around the blocks.
    FolliageSpawner::Config config{.packDifficulty = difficulty,
                                   .hasFlowers = difficulty != PackDifficulty::VeryHard,
                                   .minDistanceFromOthers = 1.3f,
                                   .spawnPadding = {0, 0},
                                   .spawnRange = {2, 5},
                                   .terrainFolliageCount = {20, 26},
                                   .nearGridFolliageCount = {10, 14}};
    for (int kind = 1; kind <= 3; ++kind) {
      // Gives six templates a mood, such as board/scenery/meadow_tree_2. They are picked by index,
      // so their order is part of what a seed yields.
      config.templates.push_back(GridTreeTemplate(fmt::format("board/scenery/{}_tree_{}", mood, kind)));
      config.templates.push_back(GridBushTemplate(fmt::format("board/scenery/{}_bush_{}", mood, kind)));
    }
    configs.push_back(std::move(config));
  }
  return configs;
}

}  // namespace tavrin
