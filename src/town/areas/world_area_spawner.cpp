/*
 * Spawns areas from their templates and enters them in a list that its caller owns. `Init` must
 * come before any spawning, as it supplies that list and fills it with the first three areas.
 * Every addition goes through `Insert`, which prepares the area, lists it and then tells the
 * listeners.
 */
#include "town/areas/world_area_spawner.h"

#include "core/pooling/spawn_manager.h"
#include "state/town/game_area_goals_manager.h"

namespace tavrin {

const Template<PlayableArea>* WorldAreaTemplateDatabase::GetArea(const AreaData& data) const {
  // Matches by address, so `data` must be the same object that the entry was made with.
  const auto found = std::ranges::find(areas, &data, &Entry::areaData);
  return found == areas.end() ? nullptr : &found->recipe;
}

void WorldAreaSpawner::Init(AreaList& areas) {
  areaList = &areas;
  SpawnInitialArea();
}

void WorldAreaSpawner::ResetObject() {
  if (!areaList) return;
  // The pointer is cleared before the first despawn, so a second reset returns early.
  for (IArea* area : *std::exchange(areaList, nullptr)) SpawnManager::EngineSpawner().Despawn(area->Transform());
}

void WorldAreaSpawner::SpawnInitialArea() {
  // No end event for the first areas: they are placed together once all are listed.
  Insert(SpawnTransitionArea(), areaList->end(), nullptr);
  Insert(SpawnPlayableArea(CurrentArea()), areaList->end(), nullptr);
  Insert(SpawnTransitionArea(), areaList->end(), nullptr);
}

void WorldAreaSpawner::SpawnLeft(const AreaData& data) {
  Insert(SpawnPlayableArea(data), areaList->begin(), &OnSpawnedLeft);
  // The transition goes in second and so becomes the outermost, which keeps a transition at the
  // end of the list.
  Insert(SpawnTransitionArea(), areaList->begin(), &OnSpawnedLeft);
}

void WorldAreaSpawner::SpawnRight(const AreaData& data) {
  Insert(SpawnPlayableArea(data), areaList->end(), &OnSpawnedRight);
  Insert(SpawnTransitionArea(), areaList->end(), &OnSpawnedRight);
}

TransitionArea& WorldAreaSpawner::SpawnTransitionArea() {
  return SpawnManager::EngineSpawner().Spawn(templateDatabase.transitionArea, &templateParent);
}

PlayableArea& WorldAreaSpawner::SpawnPlayableArea(const AreaData& data) {
  const Template<PlayableArea>* recipe = templateDatabase.GetArea(data);
  if (!recipe) throw std::logic_error(fmt::format("{} has no template", data.ID()));
  return SpawnManager::EngineSpawner().Spawn(*recipe, &templateParent);
}

void WorldAreaSpawner::Insert(IArea& area, AreaList::iterator place, Event<IArea*>* endEvent) {
  area.Init();
  // `place` was taken before `Init` ran, so an area's `Init` must not change the list.
  areaList->insert(place, &area);
  if (endEvent) endEvent->Dispatch(&area);
  OnAreaSpawned.Dispatch(&area);
}

}  // namespace tavrin
