/*
 * Defines the key that tells pools of levels apart: a difficulty range, a ribbon count and a set
 * of mechanics. It is a plain value with a total order, so it can sit in an ordered set, where
 * duplicates show up.
 */
#pragma once

#include "core/data/json_field.h"

namespace tavrin {

enum class RibbonCount { _1, _2, _3, _3Plus };
TAVRIN_ENUM_NAMES(RibbonCount, _1, _2, _3, _3Plus)

enum class Mechanics { None = 0, Walls = 1, ColoredBlocks = 2, Swivel = 4, Keys = 8, ColoredWalls = 16 };
TAVRIN_ENUM_NAMES(Mechanics, None, Walls, ColoredBlocks, Swivel, Keys, ColoredWalls)
TAVRIN_FLAG_OPERATORS(Mechanics)

/// The difficulty numbers that a pool stands for.
struct DifficultyRangeInt {
  int start = 0;
  int end = 0;

  int Start() const { return start; }
  int End() const { return end; }
  std::string ToString() const { return fmt::format("({},{})", start, end); }

  auto operator<=>(const DifficultyRangeInt&) const = default;
};

/// The key of a pool of levels.
struct LevelScheme {
  DifficultyRangeInt difficulty;
  // The type needs its namespace here because the method `RibbonCount` below hides the enum's name
  // inside the struct.
  tavrin::RibbonCount ribbonCount = tavrin::RibbonCount::_1;
  tavrin::Mechanics mechanics = tavrin::Mechanics::None;

  DifficultyRangeInt Difficulty() const { return difficulty; }
  tavrin::RibbonCount RibbonCount() const { return ribbonCount; }
  tavrin::Mechanics Mechanics() const { return mechanics; }
  std::string ToString() const;

  /// `{"difficulty": [3, 6], "ribbons": "_2", "mechanics": ["Walls"]}`
  static LevelScheme FromJson(const JsonField& json);

  static constexpr std::string_view kTypeTag = "LevelScheme";
  // The range is flattened into two fields, so the saved record has no nested object for it.
  void Fields(auto& field) {
    field("start", difficulty.start);
    field("end", difficulty.end);
    field("ribbonCount", ribbonCount);
    field("mechanics", mechanics);
  }
  // Compares in the order of declaration: difficulty, then ribbon count, then mechanics.
  auto operator<=>(const LevelScheme&) const = default;
};

}  // namespace tavrin
