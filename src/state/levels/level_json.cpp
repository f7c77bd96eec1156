/*
 * Turns a rated level into JSON and back through overloaded `Read` and `Write` functions, chosen
 * by the type of each value. Entries and lists call each other recursively: a level's `Fields`
 * names its lists, a list handles its elements, and an element's own `Fields` names its members. A
 * level is checked for structural faults once all its lists are read.
 */
#include "state/levels/level_json.h"

#include "state/levels/level_structure.h"

namespace tavrin {
namespace {

using Json = nlohmann::ordered_json;

// Each kind of value has a `Read` and a `Write`; an entry's `Fields` gives the names of its members.

void Read(const JsonField& json, Vector2Int& cell) { cell = json.As<Vector2Int>(); }
Json Write(Vector2Int cell) { return Json::array({cell.x, cell.y}); }

void Read(const JsonField& json, RibbonColor& color) {
  color = RibbonColor(json.Within(1, RibbonColorExtensions::Max()));
}
Json Write(RibbonColor color) { return static_cast<int>(color); }

template <NamedEnum E>
void Read(const JsonField& json, E& value) {
  value = json.As<E>();
}
template <NamedEnum E>
Json Write(E value) {
  return ToString(value);
}

void Read(const JsonField& json, DirectionFlag& sides) {
  // Sides are added to those already set, so order and repeats do not matter, and an empty list
  // changes nothing.
  for (const Direction side : json.As<std::vector<Direction>>()) sides |= ToFlag(side);
}
Json Write(DirectionFlag sides) {
  Json names = Json::array();
  for (const Direction side : ToDirections(sides)) names.push_back(Write(side));
  return names;
}

// This overload is preferred to the general one for entries, so a block is a bare cell such as [3,
// 4], with no member names.
void Read(const JsonField& json, BlockSaveClass& block) { Read(json, block.gridPosition); }
Json Write(BlockSaveClass block) { return Write(block.gridPosition); }

void Read(const JsonField& json, ConnectedDotsSaveClass& dots) {
  const auto pair = json.Items(2);
  dots = {pair[0].As<Vector2Int>(), pair[1].As<Vector2Int>()};
}
Json Write(ConnectedDotsSaveClass dots) { return Json::array({Write(dots.dot1), Write(dots.dot2)}); }

template <class T>
concept Entry = requires { T::kTypeTag; };

// Declared early because the entry templates below need them for a ribbon's points, which are a
// list inside an entry.
template <class T>
void Read(const JsonField& json, std::vector<T>& list);
template <class T>
Json Write(const std::vector<T>& list);

template <Entry T>
void Read(const JsonField& json, T& entry) {
  auto field = [&](const char* name, auto& member) { Read(json[name], member); };
  entry.Fields(field);
}
// Taken by value because `Fields` is not const and cannot be called on a const entry.
template <Entry T>
Json Write(T entry) {
  Json json;
  auto field = [&](const char* name, const auto& member) { json[name] = Write(member); };
  entry.Fields(field);
  return json;
}

template <class T>
void Read(const JsonField& json, std::vector<T>& list) {
  for (const JsonField& item : json.Items()) Read(item, list.emplace_back());
}
template <class T>
Json Write(const std::vector<T>& list) {
  Json json = Json::array();
  for (const T& element : list) json.push_back(Write(element));
  return json;
}

}  // namespace

RatedLevel RatedLevel::FromJson(const JsonField& json) {
  // A list added to `Level::Fields` needs its name here as well.
  json.AllowOnly({"difficulty", "ribbons", "blocks", "walls", "coloredWalls", "coloredDots", "coloredBlocks",
                  "connectedDots", "doors", "swivelWalls", "pressurePlates"});
  RatedLevel rated{.difficulty = json.Get("difficulty", 0)};
  auto field = [&](const char* name, auto& list) {
    // A list that the JSON lacks stays empty, which matches `ToJson` leaving empty lists out.
    if (const auto member = json.Find(name)) Read(*member, list);
  };
  rated.level.Fields(field);
  if (const auto fault = FindStructuralFault(rated.level)) json.Fail(*fault);
  return rated;
}

Json RatedLevel::ToJson() const {
  Json json{{"difficulty", difficulty}};
  auto field = [&](const char* name, const auto& list) {
    if (!list.empty()) json[name] = Write(list);
  };
  Level(level).Fields(field);
  return json;
}

}  // namespace tavrin
