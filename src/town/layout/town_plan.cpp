/*
 * Reads the town's layout from JSON into plans in world units, and refuses a layout that breaks
 * the rules the plans rely on. The TownPlan constructor reads the travellers, then goes through
 * the areas of the database; ReadArea reads the buildings and hands each lane to ReadLane. The
 * FromJson functions are reached through As and Get, so the plans nest as the file does. Lanes
 * point to travellers and areas point to the database's data, so both must outlive their use.
 */
#include "town/layout/town_plan.h"

#include "state/town/game_area_goals_manager.h"

namespace tavrin {
namespace {

// SimID has six values, so a seventh resident would have none left.
constexpr std::size_t kMostResidents = 6;

// For lengths that must not vanish: the minimum is one art pixel, checked before the conversion to
// world units.
float Length(const JsonField& json) { return Px(json.AtLeast(1.0f)); }

Vector2 Place(const JsonField& json) { return json.As<Vector2>() / kPixelsPerUnit; }

// The second bound is checked against the first, so a range never runs backwards: with a least of
// 1, [2, 5] passes and [5, 2] does not. The values are not converted here, because delays are read
// this way too.
Range Span(const JsonField& json, float least) {
  const auto bounds = json.Items(2);
  const float minimum = bounds[0].AtLeast(least);
  return {minimum, bounds[1].AtLeast(minimum)};
}

/// The picture that the field names, in a folder of the town's art.
Sprite Picture(const JsonField& json, std::string_view folder = "", std::string_view suffix = "") {
  // The existence check makes a misspelt name fail at loading, at the field that holds it.
  const std::string id = fmt::format("town/{}{}{}", folder, json.As<std::string>(), suffix);
  if (!Sprite::Exists(id)) json.Fail("there is no picture " + id);
  return id;
}

std::vector<Vector2> Places(const std::optional<JsonField>& json) {
  std::vector<Vector2> places;
  if (json) std::ranges::transform(json->Items(), std::back_inserter(places), Place);
  return places;
}

template <class T>
std::vector<T> ListOf(const JsonField& json, std::string_view key) {
  return json.Get<std::vector<T>>(key, {});
}

// Wheels are named in the car but described in a shared table. The named set gives one picture and
// a list of places, and each place becomes a wheel at scale 1. Without "wheels" the car has none.
CarPlan ReadCar(const JsonField& json, const JsonField& wheelSets) {
  json.AllowOnly({"sprite", "at", "wheels", "funnel"});
  CarPlan car{.body = json.As<PropPlan>()};
  if (const auto funnel = json.Find("funnel")) car.funnel = Place(*funnel);
  if (const auto name = json.Find("wheels")) {
    const JsonField set = wheelSets[name->As<std::string>()];
    for (const Vector2& at : Places(set["at"])) car.wheels.push_back({Picture(set["sprite"]), at});
    car.wheelsBehind = set.Get("behind", false);
  }
  return car;
}

}  // namespace

// Unknown keys are not refused here, because parts and cars are read through this function too and
// carry keys of their own. Their readers call AllowOnly instead.
PropPlan PropPlan::FromJson(const JsonField& json) {
  const auto at = json.Find("at");
  const auto scale = json.Find("scale");
  return {Picture(json["sprite"]), at ? Place(*at) : Vector2(), scale ? scale->AtLeast(0.1f) : 1};
}

PartPlan PartPlan::FromJson(const JsonField& json) {
  json.AllowOnly({"sprite", "at", "scale", "motion", "phase"});
  return {json.As<PropPlan>(), json.Get("motion", PartMotion::Still), json.Get("phase", 0.0f)};
}

// One name must have two pictures: "baker" would need both town/residents/baker and
// town/residents/baker_cheer. `x` may be negative, since it is measured from the building.
ResidentPlan ResidentPlan::FromJson(const JsonField& json) {
  return {Picture(json["name"], "residents/"), Picture(json["name"], "residents/", "_cheer"),
          Px(json["x"].As<float>())};
}

BuildingPlan BuildingPlan::FromJson(const JsonField& json) {
  json.AllowOnly({"goal", "name", "x", "parts", "chimneys", "residents", "behind", "infront"});
  BuildingPlan plan{.goal = json["goal"].As<GoalID>(),
                    .built = Picture(json["name"], "buildings/"),
                    .ruin = Picture(json["name"], "ruins/"),
                    .x = Length(json["x"]),
                    .parts = ListOf<PartPlan>(json, "parts"),
                    .chimneys = Places(json.Find("chimneys")),
                    .residents = ListOf<ResidentPlan>(json, "residents"),
                    .behind = ListOf<PropPlan>(json, "behind"),
                    .infront = ListOf<PropPlan>(json, "infront")};
  if (plan.residents.size() > kMostResidents) json["residents"].Fail(fmt::format("at most {}", kMostResidents));
  const auto count = [&plan](PartMotion motion) { return std::ranges::count(plan.parts, motion, &PartPlan::motion); };
  // Equal counts of at most one leave two valid cases, no hands or one of each. A lone hour hand
  // fails the first test, and two full pairs fail the second.
  if (count(PartMotion::Hour) != count(PartMotion::Minute) || count(PartMotion::Hour) > 1) {
    json["parts"].Fail("a clock has one hour hand and one minute hand");
  }
  return plan;
}

StretchPlan StretchPlan::FromJson(const JsonField& json) {
  return {Length(json["width"]), ListOf<PropPlan>(json, "water"), ListOf<PropPlan>(json, "scenery")};
}

TownPlan::TownPlan() : TownPlan(LoadTuning("town_layout"), GameAreaGoalsManager::Database()) {}

TownPlan::TownPlan(const JsonField& file, const GameAreasDatabase& database)
    : scroll{Length(file["scroll"]["damping"]), Length(file["scroll"]["maxSpeed"]),
             Px(file["scroll"]["leftLimit"].As<float>()), Px(file["scroll"]["rightLimit"].As<float>())},
      meadow(file["meadow"]["plants"].As<std::vector<PropPlan>>()),
      meadowPeriod(Px(file["meadow"]["period"].AtLeast(100.0f))),
      transition(file["transition"].As<StretchPlan>()) {
  // The travellers come before the areas because ReadLane looks them up by name.
  for (const auto& [name, json] : file["travellers"].Members()) {
    TravellerPlan& traveller = travellers[name] = {name, json["gait"].As<Gait>(), json["sound"].As<std::string>()};
    for (const JsonField& car : json["cars"].Items()) traveller.cars.push_back(ReadCar(car, file["wheels"]));
    if (traveller.cars.empty()) json["cars"].Fail("must not be empty");
  }
  for (const AreaData& data : database.GameAreas()) areas.push_back(ReadArea(file["areas"][ToString(data.ID())], data));
}

AreaPlan TownPlan::ReadArea(const JsonField& json, const AreaData& data) const {
  json.AllowOnly({"width", "water", "scenery", "spawnPoint", "buildings", "traffic"});
  // The stretch is read from the same object as the area, so its width, water and scenery stand
  // beside the area's own keys.
  AreaPlan area{&data, json.As<StretchPlan>(), Px(json["spawnPoint"].As<float>())};
  for (const JsonField& building : json["buildings"].Items()) {
    area.buildings.push_back(building.As<BuildingPlan>());
    if (!data.Goals().Find(area.buildings.back().goal)) building["goal"].Fail("is not a goal of this area");
  }
  // The loop above ensures that each building's goal belongs to the area. This one ensures that no
  // goal is left out or used twice, so goals and buildings match one to one.
  for (const Goal* goal : data.Goals().All()) {
    if (std::ranges::count(area.buildings, goal->ID(), &BuildingPlan::goal) != 1) {
      json["buildings"].Fail(fmt::format("{} must have exactly one building", goal->ID()));
    }
  }
  for (const JsonField& lane : json["traffic"].Items()) area.traffic.push_back(ReadLane(lane));
  return area;
}

LanePlan TownPlan::ReadLane(const JsonField& json) const {
  json.AllowOnly({"depth", "starts", "leftwards", "speed", "distance", "stages"});
  // Speeds are given in art pixels and must be at least 1 before the division turns them into
  // world units.
  LanePlan lane{.depth = json["depth"].As<LaneDepth>(),
                .starts = Places(json["starts"]),
                .leftwards = json.Get("leftwards", false),
                .speed = Span(json["speed"], 1) / kPixelsPerUnit,
                .distance = Length(json["distance"])};
  for (const JsonField& entry : json["stages"].Items()) {
    // Stages must rise strictly: the first may start at 0, and after one that starts at 3 the next
    // must start at 4 or later. The delay is not a length, so it stays unconverted.
    LanePlan::Stage stage{entry["fromGoals"].AtLeast(lane.stages.empty() ? 0 : lane.stages.back().fromGoals + 1),
                          Span(entry["delay"], 0.5f)};
    for (const JsonField& name : entry["travellers"].Items()) {
      const auto found = travellers.find(name.As<std::string>());
      if (found == travellers.end()) name.Fail("there is no such traveller");
      // Elements of a std::map keep their address when others are added, so this pointer holds for
      // the life of the plan, which cannot be copied.
      stage.travellers.push_back(&found->second);
    }
    lane.stages.push_back(std::move(stage));
  }
  return lane;
}

}  // namespace tavrin
