#pragma once

#include "core/game/level_identity.h"
#include "core/numbers/ranges.h"
#include "gameplay/scenery/grid_graphic_setup.h"
#include "gameplay/scenery/grid_object.h"

namespace tavrin {

/// Dresses the land around the board, for the packs of one difficulty. All its choices come from a generator seeded
/// with the level's place in the campaign, so a level always looks the same.
class FolliageSpawner final : public BaseSetupLevel {
 public:
  /// Lengths are in cells.
  struct Config {
    std::vector<GridObjectTemplate> templates;
    PackDifficulty packDifficulty = PackDifficulty::Normal;
    bool hasFlowers = true;
    int sortingOffset = 0;
    float minDistanceFromOthers = 3;
    /// Plants on the terrain keep one more cell than this from the blocks, and go at most `spawnRange` beyond that.
    Vector2Int spawnPadding{5, 10};
    Vector2Int spawnRange{5, 10};
    RangeInt terrainFolliageCount{5, 5};
    RangeInt nearGridFolliageCount{2, 4};
  };

  FolliageSpawner(const GridGraphicSetup& gridSetup, Config config) : gridSetup(gridSetup), config(std::move(config)) {}

  void Setup(ILevelSave& level) override;

 private:
  void SpawnNearGrid(int count);
  void SpawnOnTerrain(const Rect& keepOut, int count);
  /// Flat marks that keep the open land from looking bare.
  void ScatterDecals(const Rect& area);

  const GridObjectTemplate& SelectRandomTemplate();
  bool DistanceTest(Vector2 position) const;
  bool IsOverlappingGrid(const GridObjectTemplate& plant, Vector2 position) const;
  /// Returns whether there was room.
  bool TrySpawn(const GridObjectTemplate& plant, Vector2 position);
  Vector2 RandomPointIn(const Rect& area);

  const GridGraphicSetup& gridSetup;
  Config config;
  std::vector<Vector2> spawned;
  SeededRandom random{0};
};

/// One for each pack difficulty.
std::vector<FolliageSpawner::Config> FolliageMoods();

}  // namespace tavrin
