#pragma once

#include "town/areas/world_area_spawner.h"

namespace tavrin {

/// Lays the areas side by side, has more spawned as the view nears an end, and switches off those far from it.
class WorldAreaLayout final : public Component, public IReset {
 public:
  explicit WorldAreaLayout(float spawnRangeOffset = 10) : spawnRangeOffset(spawnRangeOffset) {}

  void Init(const AreaList& areas);
  void ResetObject() override;

 private:
  void InitialLayout();
  void Dragging();
  /// Spawns on one side at most, the left one first.
  void ManageFill();
  void ManageView();
  void FillLeft();
  void FillRight();
  void SpawnNewAreaIfNeeded();
  void SpawnedOnLeft(IArea* area);
  void SpawnedOnRight(IArea* area);
  const AreaData& GetAreaDataFromStart() const;
  const AreaData& GetAreaDataFromEnd() const;

  float spawnRangeOffset;
  /// From the centre of the view.
  float spawnRange = 0;
  const AreaList* areaList = nullptr;
};

}  // namespace tavrin
