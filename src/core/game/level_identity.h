/*
 * Small value types that identify a level or a pack, along with their enumerations. Both can be
 * compared, formatted and passed through the JSON record functions, which call Fields to visit the
 * members by name. LevelPackInfo also has a hash, so it can be a key in unordered containers.
 */
#pragma once

#include <functional>
#include <string>

#include "core/data/enum_names.h"

namespace tavrin {

// Records write enumerations as numbers, so inserting or reordering values changes what existing
// JSON means.
enum class PackDifficulty { Bonus, Normal, Hard, VeryHard };
TAVRIN_ENUM_NAMES(PackDifficulty, Bonus, Normal, Hard, VeryHard)

enum class LevelType { Normal, Infinite, DailyChallenge };
TAVRIN_ENUM_NAMES(LevelType, Normal, Infinite, DailyChallenge)

/// Names one level. Indices start at 0; infinite packs continue the count of the normal ones.
struct LevelInformation {
  LevelInformation() = default;
  LevelInformation(int packIndex, LevelType type) : packIndex(packIndex), type(type) {}
  LevelInformation(int packIndex, int levelIndex, LevelType type)
      : packIndex(packIndex), levelIndex(levelIndex), type(type) {}

  int PackIndex() const { return packIndex; }
  int LevelIndex() const { return levelIndex; }
  LevelType Type() const { return type; }
  bool IsTutorial() const { return isTutorial; }

  /// Only a normal level can be a tutorial.
  void SetTutorial() {
    // For other types the call does nothing and reports nothing.
    if (type == LevelType::Normal) isTutorial = true;
  }
  std::string ToString() const { return fmt::format("({}-{}) | {}", packIndex, levelIndex, type); }

  static constexpr std::string_view kTypeTag = "LevelInformation";
  // These names are the JSON keys: after a rename, older data leaves the member at its default.
  // `isFreePlay` is not listed, so it is neither written nor read, though equality does compare
  // it.
  void Fields(auto& field) {
    field("packIndex", packIndex);
    field("levelIndex", levelIndex);
    field("type", type);
    field("isTutorial", isTutorial);
  }
  friend bool operator==(const LevelInformation&, const LevelInformation&) = default;

  int packIndex = 0;
  int levelIndex = 0;
  LevelType type = LevelType::Normal;
  bool isTutorial = false;
  /// A level from outside the packs. It has no tutorial and no time limit, and clearing it leads nowhere.
  bool isFreePlay = false;
};

/// Names one pack.
struct LevelPackInfo {
  LevelPackInfo() = default;
  LevelPackInfo(int packIndex, PackDifficulty packDifficulty) : packIndex(packIndex), packDifficulty(packDifficulty) {}
  LevelPackInfo(int packIndex, LevelType packType, PackDifficulty packDifficulty)
      : packIndex(packIndex), packType(packType), packDifficulty(packDifficulty) {}

  int PackIndex() const { return packIndex; }
  LevelType Type() const { return packType; }
  PackDifficulty Difficulty() const { return packDifficulty; }

  std::string ToString() const { return fmt::format("[({}) ({}) ({})]", packIndex, packType, packDifficulty); }

  static constexpr std::string_view kTypeTag = "LevelPackInfo";
  void Fields(auto& field) {
    field("packIndex", packIndex);
    field("packType", packType);
    field("packDifficulty", packDifficulty);
  }
  friend bool operator==(const LevelPackInfo&, const LevelPackInfo&) = default;

  int packIndex = 0;
  LevelType packType = LevelType::Normal;
  PackDifficulty packDifficulty = PackDifficulty::Bonus;
};

// fmt finds these by argument-dependent lookup, which lets both types be passed to `fmt::format`
// directly.
inline std::string format_as(const LevelInformation& level) { return level.ToString(); }
inline std::string format_as(const LevelPackInfo& pack) { return pack.ToString(); }

}  // namespace tavrin

template <>
struct std::hash<tavrin::LevelPackInfo> {
  std::size_t operator()(const tavrin::LevelPackInfo& pack) const {
    // Packs the three compared members into one number, with four places each for type and
    // difficulty: pack 5, Infinite, Hard gives (5 * 4 + 1) * 4 + 2 = 86. A fifth value in either
    // enumeration would bring collisions, though equal packs would still hash alike.
    return (std::size_t(pack.packIndex) * 4 + std::size_t(pack.packType)) * 4 + std::size_t(pack.packDifficulty);
  }
};
