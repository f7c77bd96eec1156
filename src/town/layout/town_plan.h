#pragma once

#include <map>

#include "core/numbers/ranges.h"
#include "state/town/game_areas.h"

namespace tavrin {

// How the town is laid out, read from `tuning/town_layout.json`. The file's lengths are art pixels from the ground
// line, y up; these are world units.

constexpr float Px(float pixels) { return pixels / kPixelsPerUnit; }
inline Vector2 Px(float x, float y) { return {Px(x), Px(y)}; }

struct PropPlan {
  Sprite sprite;
  Vector2 at;
  float scale = 1;

  static PropPlan FromJson(const JsonField& json);
};

/// What a part of a building does once that stands.
enum class PartMotion { Still, Flutter, Swing, Veer, Turn, Toll, Rattle, Hour, Minute, Flit, Sweep, Glow, Ride };
TAVRIN_ENUM_NAMES(PartMotion, Still, Flutter, Swing, Veer, Turn, Toll, Rattle, Hour, Minute, Flit, Sweep, Glow, Ride)

struct PartPlan {
  PropPlan prop;
  PartMotion motion = PartMotion::Still;
  /// The share of its round at which it starts.
  float phase = 0;

  static PartPlan FromJson(const JsonField& json);
};

struct ResidentPlan {
  Sprite standing;
  Sprite cheering;
  float x = 0;

  static ResidentPlan FromJson(const JsonField& json);
};

/// All that belongs to one goal. Places are measured from the building.
struct BuildingPlan {
  GoalID goal = GoalID::Goal1;
  Sprite built;
  Sprite ruin;
  float x = 0;
  std::vector<PartPlan> parts;
  std::vector<Vector2> chimneys;
  std::vector<ResidentPlan> residents;
  std::vector<PropPlan> behind;
  std::vector<PropPlan> infront;

  static BuildingPlan FromJson(const JsonField& json);
};

enum class Gait { Roll, Walk, Float, Fly };
TAVRIN_ENUM_NAMES(Gait, Roll, Walk, Float, Fly)

/// One body of something that travels, facing right.
struct CarPlan {
  PropPlan body;
  std::vector<PropPlan> wheels;
  bool wheelsBehind = false;
  std::optional<Vector2> funnel;
};

struct TravellerPlan {
  std::string name;
  Gait gait = Gait::Roll;
  /// What it says when it is tapped.
  std::string sound;
  std::vector<CarPlan> cars;
};

/// Where a lane lies, from back to front.
enum class LaneDepth { Sky, FarStreet, NearStreet, Track };
TAVRIN_ENUM_NAMES(LaneDepth, Sky, FarStreet, NearStreet, Track)

struct LanePlan {
  /// The traffic from a count of buildings on, until the next stage.
  struct Stage {
    int fromGoals = 0;
    Range spawnDelay;
    std::vector<const TravellerPlan*> travellers;
  };

  LaneDepth depth = LaneDepth::Track;
  /// Each is a spawn point.
  std::vector<Vector2> starts;
  bool leftwards = false;
  Range speed;
  float distance = 0;
  std::vector<Stage> stages;
};

/// The land of an area or of a transition.
struct StretchPlan {
  float width = 0;
  /// Behind the street's lawn, and on it.
  std::vector<PropPlan> water;
  std::vector<PropPlan> scenery;

  static StretchPlan FromJson(const JsonField& json);
};

struct AreaPlan {
  const AreaData* data = nullptr;
  StretchPlan stretch;
  float spawnPoint = 0;
  std::vector<BuildingPlan> buildings;
  std::vector<LanePlan> traffic;
};

class TownPlan final {
 public:
  struct Scroll {
    float damping = 0;
    float maxSpeed = 0;
    float leftLimit = 0;
    float rightLimit = 0;
  };

  TownPlan();
  /// Refuses an area of `database` without a layout, a goal without exactly one building, an unknown picture or
  /// traveller, and a width, speed, distance or delay of 0.
  TownPlan(const JsonField& file, const GameAreasDatabase& database);
  TownPlan(const TownPlan&) = delete;
  TownPlan& operator=(const TownPlan&) = delete;

  Scroll scroll;
  /// The plants before the track, which repeat.
  std::vector<PropPlan> meadow;
  float meadowPeriod = 0;
  StretchPlan transition;
  std::map<std::string, TravellerPlan> travellers;
  /// In the order of the database.
  std::vector<AreaPlan> areas;

 private:
  LanePlan ReadLane(const JsonField& json) const;
  AreaPlan ReadArea(const JsonField& json, const AreaData& data) const;
};

}  // namespace tavrin
