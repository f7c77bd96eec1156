#pragma once

#include <filesystem>
#include <map>
#include <span>
#include <vector>

#include "core/game/pack_times.h"
#include "levels/generator/plan.h"

namespace tavrin::levels {

/// The files of the source tree that the tool reads and writes.
class Project final {
 public:
  explicit Project(std::filesystem::path root) : root(std::move(root)) {}

  /// The tree that this program was built from.
  static std::filesystem::path BuiltFrom();

  std::filesystem::path LevelFolder() const { return root / "assets/levels"; }

  FirstAppearances ReadFirstAppearances() const;
  std::map<Place, Puzzle> ReadHandLaid() const;

  /// Replaces all packs and pools, and the time limits that follow from them.
  void WriteLevels(std::span<const Shelf> shelves) const;
  /// The packs, in their order, and the infinite pools, with the levels that were written: what the time limits follow
  /// from. A scheme pack holds the levels of its pool. The challenge pools are left out.
  std::vector<Shelf> ReadShelves() const;
  LevelPackDifficultyTime ReadTimeLimits() const;
  void WriteChart(std::string_view svg) const;

 private:
  std::filesystem::path root;
};

/// Folders within `Project::LevelFolder`.
constexpr std::string_view kPackFolder = "campaign/packs";
constexpr std::string_view kPoolFolder = "campaign/pools";
constexpr std::string_view kInfiniteFolder = "infinite";
constexpr std::string_view kChallengeFolder = "challenges";

}  // namespace tavrin::levels
