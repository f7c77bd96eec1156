/*
 * Places the areas in a row and keeps that row filled as the view moves. Each drag first checks
 * whether an end of the list is near, which may make the spawner add areas, and then switches
 * areas on or off by their distance. The spawner reports each added area back through its events
 * while the list already contains it, and the handlers here give it its place.
 */
#include "town/areas/world_area_layout.h"

#include "state/town/game_area_goals_manager.h"
#include "town/scene/game_world_references.h"
#include "town/scene/world_camera.h"
#include "town/scene/world_scroller.h"

namespace tavrin {
namespace {

using References = GameWorldReferences;

/// From the centre of the view to the area's left edge.
float OffsetOf(const IArea& area) { return area.Transform().Position().x - References::WorldCenter().Position().x; }

void PlaceAfter(IArea& area, const IArea& before) {
  area.Transform().SetLocalPosition(before.Transform().LocalPosition() + Vector2(before.Width(), 0));
}

const AreaData& AreaAt(int index) {
  return GameAreaGoalsManager::Database().GameAreas()[static_cast<std::size_t>(index)];
}

}  // namespace

void WorldAreaLayout::Init(const AreaList& areas) {
  areaList = &areas;
  spawnRange = spawnRangeOffset + References::WorldCamera().HalfWidth();
  References::WorldScroller().Dragging.AddListener(this, &WorldAreaLayout::Dragging);
  References::WorldAreaSpawner().OnSpawnedLeft.AddListener(this, &WorldAreaLayout::SpawnedOnLeft);
  References::WorldAreaSpawner().OnSpawnedRight.AddListener(this, &WorldAreaLayout::SpawnedOnRight);
  // May already spawn areas through `Dragging`, so the range must be set and the spawn listeners
  // connected before it.
  InitialLayout();
  Signal::Get<MoveToNewGameAreaSignal>().AddListener(this, &WorldAreaLayout::SpawnNewAreaIfNeeded);
}

void WorldAreaLayout::ResetObject() {
  References::WorldScroller().Dragging.RemoveListeners(this);
  References::WorldAreaSpawner().OnSpawnedLeft.RemoveListeners(this);
  References::WorldAreaSpawner().OnSpawnedRight.RemoveListeners(this);
  Signal::RemoveListeners<MoveToNewGameAreaSignal>(this);
}

void WorldAreaLayout::InitialLayout() {
  const AreaList& areas = *areaList;
  // The left transition ends at 0, where the first playable area begins. With widths of 8 and 20,
  // the first three areas start at -8, 0 and 20.
  areas.front()->Transform().SetLocalPosition({-areas.front()->Width(), 0});
  for (std::size_t i = 1; i < areas.size(); ++i) PlaceAfter(*areas[i], *areas[i - 1]);
  Dragging();
}

void WorldAreaLayout::Dragging() {
  ManageFill();
  ManageView();
}

void WorldAreaLayout::ManageFill() {
  // Both ends are measured by their left edge. With a range of 18, a front area whose left edge is
  // 17 from the view's centre triggers a spawn, one at 19 does not.
  if (std::abs(OffsetOf(*areaList->front())) < spawnRange) {
    FillLeft();
  } else if (std::abs(OffsetOf(*areaList->back())) < spawnRange) {
    FillRight();
  }
}

void WorldAreaLayout::ManageView() {
  for (const IArea* area : *areaList) {
    const float offset = OffsetOf(*area);
    // On while any part of the area lies within the range: for a range of 18 and a width of 20,
    // that is an offset from -38 to 18.
    area->Transform().SetActive(offset <= spawnRange && offset + area->Width() >= -spawnRange);
  }
}

void WorldAreaLayout::FillLeft() {
  const int index = GetAreaIndex(GetAreaDataFromStart());
  // Nothing lies to the left of index 0.
  if (index > 0) References::WorldAreaSpawner().SpawnLeft(AreaAt(index - 1));
}

void WorldAreaLayout::FillRight() {
  WorldAreaSpawner& spawner = References::WorldAreaSpawner();
  const int next = GetAreaIndex(GetAreaDataFromEnd()) + 1;
  // With three templates, an end at index 2 gives 3, and nothing is spawned.
  if (next < std::ssize(spawner.TemplateDatabase().areas)) spawner.SpawnRight(AreaAt(next));
}

void WorldAreaLayout::SpawnNewAreaIfNeeded() {
  // If the list ends with area 0 and the current area is now 1, this adds area 1 without waiting
  // for a drag.
  if (&CurrentArea() != &GetAreaDataFromEnd()) FillRight();
}

void WorldAreaLayout::SpawnedOnLeft(IArea* area) {
  // The new area is already at index 0, so its right-hand neighbour is at 1.
  area->Transform().SetLocalPosition(areaList->at(1)->Transform().LocalPosition() - Vector2(area->Width(), 0));
}

// The new area is already last, so the one before it is at `size() - 2`.
void WorldAreaLayout::SpawnedOnRight(IArea* area) { PlaceAfter(*area, *areaList->at(areaList->size() - 2)); }

// The list has a transition at either end, and a playable area next to each.

const AreaData& WorldAreaLayout::GetAreaDataFromStart() const { return *areaList->at(1)->Data(); }

const AreaData& WorldAreaLayout::GetAreaDataFromEnd() const { return *areaList->at(areaList->size() - 2)->Data(); }

}  // namespace tavrin
