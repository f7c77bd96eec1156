/*
 * Lists the levels of the source folders and finds where the campaign uses them. The first pass
 * notes each level's position under its address. The second mounts content built from the same
 * folder, walks the campaign's packs as the game loads them and turns their addresses back into
 * positions.
 */
#include "levels/files/catalog.h"

#include "engine/run/run.h"
#include "levels/files/project.h"
#include "platform/files/folders.h"
#include "state/content/content_library.h"
#include "state/levels/level_databases.h"
#include "state/levels/level_sources.h"

namespace tavrin::levels {

Catalog ReadCatalog(const std::filesystem::path& levelFolder) {
  Catalog catalog;
  std::map<std::string, std::size_t> byAddress;
  for (std::string_view folder : {kPackFolder, kPoolFolder, kInfiniteFolder, kChallengeFolder}) {
    for (const LevelSourceFile& file : ReadLevelSources(levelFolder, folder)) {
      for (int index = 0; index < std::ssize(file.levels); ++index) {
        // The size before the push is the index that the new level gets.
        byAddress[file.AddressOf(index)] = catalog.levels.size();
        catalog.levels.push_back({.where = fmt::format("{}/{}", file.name, index),
                                  .rated = file.levels[index],
                                  .inHardPack = folder == kInfiniteFolder});
      }
    }
  }

  // Declared before the run so that the folder outlives it.
  const TemporaryFolder data;
  const Run run({.dataFolder = data.Path(), .virtualTime = true});
  ContentLibrary::Mount(ContentLibrary::kLevelsGroup, PackedBlocks(BuildLevelContent(levelFolder)));
  const auto campaigns = AssetReference<NormalModeLevelDatabaseList>(LevelAddresses::kNormalModeList).Load();
  const auto campaign = campaigns->GetDatabaseWithId(NormalModeLevelDatabaseList::kDefaultId);
  for (int packIndex = 0; packIndex < campaign->GetPackCount(); ++packIndex) {
    BaseLevelPack& pack = campaign->GetPack(packIndex);
    // Such a pack is set up from the database before its difficulty and levels are read.
    if (auto* scheme = dynamic_cast<LevelPackScheme*>(&pack)) scheme->Init(campaign->schemedDatabase, packIndex);
    ShippedPack& played = catalog.packs.emplace_back(ShippedPack{pack.Difficulty()});
    for (int levelIndex = 0; levelIndex < pack.Count(); ++levelIndex) {
      // Throws if a pack names an address that the source folders did not give.
      played.levels.push_back(byAddress.at(pack.GetLevelReference(levelIndex).Address()));
      ShippedLevel& level = catalog.levels[played.levels.back()];
      // A level used more than once keeps its first place, but one hard pack among its uses is
      // enough to mark it.
      if (!level.place) level.place = {packIndex, levelIndex};
      level.inHardPack |= pack.Difficulty() >= PackDifficulty::Hard;
    }
  }
  return catalog;
}

}  // namespace tavrin::levels
