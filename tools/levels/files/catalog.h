#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "levels/generator/plan.h"
#include "state/levels/level_json.h"

namespace tavrin::levels {

struct ShippedLevel {
  /// Its file and its index there.
  std::string where;
  RatedLevel rated;
  /// The first place at which a normal pack plays it, if one does.
  std::optional<Place> place;
  /// Whether a hard or very hard pack can play it. Infinite packs draw on all their pools whatever their difficulty.
  bool inHardPack = false;
};

struct ShippedPack {
  PackDifficulty difficulty;
  /// Indices into the catalog's levels, in the order of play.
  std::vector<std::size_t> levels;
};

/// Every level that ships, once, and what the normal packs play.
struct Catalog {
  std::vector<ShippedLevel> levels;
  std::vector<ShippedPack> packs;
};

/// Builds the game's content from the sources and asks its packs what they play, in a run of its own.
Catalog ReadCatalog(const std::filesystem::path& levelFolder);

}  // namespace tavrin::levels
