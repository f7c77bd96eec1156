/*
 * Turns the plan of the town into templates that build areas when they are spawned. `AddLand` lays
 * the ground for both kinds of area and returns its two layers; `BuildArea` then adds the plots,
 * traffic lanes and spawn point to the main one. The component of the area is added last, when all
 * that it refers to exists.
 */
#include "town/areas/area_templates.h"

#include "town/buildings/building_look.h"
#include "town/layout/town_art.h"
#include "town/traffic/traffic_look.h"

namespace tavrin {
namespace {

constexpr float kStreetTile = Px(360);
/// The meadow is nearer than the street, and passes this much faster.
constexpr float kMeadowSpeed = 1.15f;

AreaLayers AddLand(Object& root, const TownPlan& town, const StretchPlan& stretch) {
  Object& main = root.AddChild("Main");
  for (const PropPlan& water : stretch.water) AddProp(main, water, TownOrder::Water);
  // Rounds to whole tiles: a stretch three tiles wide gets tiles at 0, 1 and 2 tile widths, even
  // if the division comes out slightly below 3.
  for (int tile = 0; tile < RoundToInt(stretch.width / kStreetTile); ++tile) {
    AddProp(main, {"town/land/street", {static_cast<float>(tile) * kStreetTile, 0}}, TownOrder::Street);
  }
  for (const PropPlan& prop : stretch.scenery) AddProp(main, prop, TownOrder::Trees);

  Object& meadow = root.AddChild("Meadow");
  // For a stretch of 20 the meadow is 23 wide, so it slides 3 further left while the view crosses
  // the area.
  const float meadowWidth = stretch.width * kMeadowSpeed;
  for (float left = 0; left < meadowWidth; left += town.meadowPeriod) {
    // Taken by value, since each period shifts its own copy and the plan stays as it is.
    for (PropPlan plant : town.meadow) {
      plant.at.x += left;
      // The last period may reach past the meadow's end; plants from there on are left out.
      if (plant.at.x < meadowWidth) AddProp(meadow, plant, TownOrder::Meadow);
    }
  }
  auto& mainLayer = main.Add<AreaLayer>(stretch.width);
  return {&mainLayer, {&mainLayer, &meadow.Add<AreaLayer>(meadowWidth)}};
}

PlayableArea& BuildArea(Object& root, const TownPlan& town, const AreaPlan& plan) {
  PlayableArea::Config config{.areaData = plan.data, .layers = AddLand(root, town, plan.stretch)};
  Object& main = config.layers.mainLayer->GetObject();
  for (const BuildingPlan& building : plan.buildings) {
    // The result of `Find` is dereferenced unchecked, so each building of the plan must name a
    // goal of this area's data.
    const Plot plot = AddPlot(main, building, *plan.data->Goals().Find(building.goal));
    config.buildings.push_back(plot.building);
    config.ambients.insert(config.ambients.end(), plot.ambients.begin(), plot.ambients.end());
  }
  for (const LanePlan& lane : plan.traffic) config.trafficSpawners.push_back(&AddLane(main, lane));
  config.spawnPoint = &main.AddChild("SpawnPoint", {plan.spawnPoint, 0});
  return root.Add<PlayableArea>(std::move(config));
}

}  // namespace

WorldAreaTemplateDatabase AreaTemplates(const TownPlan& plan) {
  WorldAreaTemplateDatabase database;
  database.transitionArea = {"Transition", [&plan](Object& root) -> TransitionArea& {
                               return root.Add<TransitionArea>(AddLand(root, plan, plan.transition));
                             }};
  for (const AreaPlan& area : plan.areas) {
    // Runs only at a spawn, long after this loop, and refers to the element inside `plan.areas`;
    // that vector must therefore not be resized or reordered while the templates are in use.
    const auto build = [&plan, &area](Object& root) -> PlayableArea& { return BuildArea(root, plan, area); };
    database.areas.push_back({area.data, {std::string(ToString(area.data->ID())), build}});
  }
  return database;
}

}  // namespace tavrin
