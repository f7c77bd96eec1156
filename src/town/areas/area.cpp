/*
 * Runs the areas of the town and the sliding of their layers. An area's `Init` prepares its parts
 * and creates the parallax handler, which then moves the layers on every late update until
 * `ResetObject` drops it. The lookups at the end match goals and area data to buildings and areas.
 */
#include "town/areas/area.h"

#include "town/buildings/building.h"
#include "town/buildings/building_ambient.h"
#include "town/scene/game_world_references.h"
#include "town/scene/world_camera.h"
#include "town/traffic/traffic_spawner.h"

namespace tavrin {

void AreaLayer::Init(const AreaLayer& main) {
  mainLayer = &main;
  Move(0);
}

void AreaLayer::Move(float percent) {
  // At 0 the left edges of both layers meet, at 1 the right edges. With a main width of 20 and a
  // layer width of 23, 0.5 gives x = -1.5.
  GetObject().SetLocalPosition({-(width - mainLayer->width) * percent, GetObject().LocalPosition().y});
}

AreaParallaxHandler::AreaParallaxHandler(Object& center, const AreaLayers& layers)
    : center(center), cameraWidth(GameWorldReferences::WorldCamera().HalfWidth() + 10), layers(layers) {}

void AreaParallaxHandler::Update() const {
  if (!center) return;
  const AreaLayer& main = *layers.mainLayer;
  const float beyond = cameraWidth / main.Width();
  const float crossed = (center->Position().x - main.GetObject().Position().x) / main.Width();
  for (AreaLayer* layer : layers.layers) {
    // The view may stand outside the area while part of it still shows, so the range is wider than
    // 0 to 1. With a camera width of 15 and an area width of 30, it is -0.5 to 1.5. The main layer
    // is skipped because its own position is what `crossed` is measured from.
    if (layer != &main) layer->Move(std::clamp(crossed, -beyond, beyond + 1));
  }
}

void BaseArea::Init() {
  parallaxHandler.emplace(GameWorldReferences::WorldCenter(), layers);
  for (AreaLayer* layer : layers.layers) layer->Init(*layers.mainLayer);
}

void BaseArea::ResetObject() {
  // From here on `OnLateUpdate` does nothing, so no layer is moved after its reset.
  parallaxHandler.reset();
  for (AreaLayer* layer : layers.layers) layer->ResetObject();
}

// After the scroller and its tween, so that the layers never lag a frame behind the street.
void BaseArea::OnLateUpdate() {
  if (parallaxHandler) parallaxHandler->Update();
}

void PlayableArea::Init() {
  for (Building* building : config.buildings) building->Init(*Data());
  for (BuildingAmbient* ambient : config.ambients) ambient->Init(*Data());
  BaseArea::Init();
  for (TrafficSpawner* spawner : config.trafficSpawners) spawner->Init(*Data());
}

void PlayableArea::ResetObject() {
  for (Building* building : config.buildings) building->ResetObject();
  for (BuildingAmbient* ambient : config.ambients) ambient->ResetObject();
  BaseArea::ResetObject();
  for (TrafficSpawner* spawner : config.trafficSpawners) spawner->ResetObject();
}

Building* PlayableArea::FindBuilding(const Goal& goal) const {
  // Compares addresses, so `goal` must be the very object the building refers to, not a copy.
  const auto found = std::ranges::find(config.buildings, &goal, &Building::GetGoal);
  return found == config.buildings.end() ? nullptr : *found;
}

bool PlayableArea::CheckNoMissingGoalID() const {
  // False without area data; a goal with several buildings still passes.
  return Data() && std::ranges::all_of(Data()->Goals().All(), [this](const Goal* goal) {
           return std::ranges::count(config.buildings, goal->ID(), &Building::ID) > 0;
         });
}

PlayableArea* FindPlayableArea(const AreaList& areas, const AreaData& data) {
  // Scenery has null data and so never matches the address of `data`.
  const auto found = std::ranges::find(areas, &data, &IArea::Data);
  return found == areas.end() ? nullptr : dynamic_cast<PlayableArea*>(*found);
}

}  // namespace tavrin
