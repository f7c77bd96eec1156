#include "state/levels/level_save.h"

#include <charconv>

#include "core/log/debug_log.h"
#include "state/content/content_library.h"
#include "state/levels/level_containers.h"
#include "state/levels/level_structure.h"

namespace tavrin {

LevelSave LevelSave::CreateInstance(ILevelSave& save, int difficulty) {
  LevelSave asset;
  asset.levelData = LevelSaveConverter().Convert(save).value();
  asset.difficulty = difficulty;
  return asset;
}

// The data is unpacked and checked anew at each call, and the caller gets a record of its own.
std::shared_ptr<ILevelSave> LevelSave::GetLevelData() const {
  std::optional<Level> level = LevelSaveConverter().Convert(levelData);
  if (!level) return nullptr;
  if (const auto fault = FindStructuralFault(*level)) {
    Logs().LevelStorage.Exception("A malformed level was refused: " + *fault);
    return nullptr;
  }
  return std::make_shared<Level>(std::move(*level));
}

std::optional<Bytes> LoadLevelContent(const std::string& address) {
  std::optional<Bytes> bytes = ContentLibrary::Load(address);
  if (!bytes) Logs().LevelStorage.Exception(fmt::format("The level content has no asset \"{}\"", address));
  return bytes;
}

std::optional<Bytes> LoadStandInContent(const std::string& address) {
  std::optional<Bytes> bytes = ContentLibrary::LoadStandIn(address);
  if (bytes) Logs().LevelStorage.Log(fmt::format("The content built with the game stands in for \"{}\"", address));
  return bytes;
}

void LogUnreadableContent(const std::string& address) {
  Logs().LevelStorage.Exception(fmt::format("The asset \"{}\" of the level content cannot be read", address));
}

template class AssetReference<LevelSave>;

namespace {

std::shared_ptr<ILevelSave> PlayableStandIn(LevelSaveReference& reference) {
  const std::shared_ptr<LevelSave> asset = reference.LoadStandIn();
  return asset ? asset->GetLevelData() : nullptr;
}

/// The addresses that may stand in for `address`, best first: itself, the levels before it in its pack, and the first
/// level of all. Those that the stand-ins lack are not tried.
std::vector<std::string> StandInsFor(const std::string& address) {
  std::vector<std::string> candidates{address};
  const std::size_t slash = address.rfind('/');
  int index = 0;
  if (slash != std::string::npos) {
    const std::string_view digits = std::string_view(address).substr(slash + 1);
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), index);
    // The whole last part must be a number. For "12x" the index falls back to 0, the loop below
    // does not run, and only the address itself is a candidate.
    if (error != std::errc() || end != digits.data() + digits.size()) index = 0;
  }
  // An address ending in "/3" is followed by those ending in 2, 1 and 0. The limit keeps a huge
  // number from making a huge list: 5000 starts at 99.
  for (int earlier = std::min(index, LevelPackScheme::kMostLevels) - 1; earlier >= 0; --earlier)
    candidates.push_back(fmt::format("{}{}", address.substr(0, slash + 1), earlier));
  return candidates;
}

}  // namespace

std::shared_ptr<ILevelSave> LoadPlayableLevel(LevelSaveReference& reference) {
  const std::shared_ptr<LevelSave> asset = reference.Load();
  if (std::shared_ptr<ILevelSave> level = asset ? asset->GetLevelData() : nullptr) return level;
  Logs().LevelStorage.Exception(fmt::format("The level \"{}\" cannot be played", reference.Address()));

  // The candidates are a separate list of strings, so replacing the reference inside the loop does
  // not disturb them.
  for (const std::string& address : StandInsFor(reference.Address())) {
    if (!ContentLibrary::LoadStandIn(address)) continue;
    reference = LevelSaveReference(address);
    if (auto level = PlayableStandIn(reference)) return level;
  }
  for (const std::string& address : ContentLibrary::StandInAddresses()) {
    reference = LevelSaveReference(address);
    const auto candidate = BinaryByteSerializer<LevelSave>().Deserialize(*ContentLibrary::LoadStandIn(address));
    if (auto level = candidate ? PlayableStandIn(reference) : nullptr) return level;
  }
  // Clears the last candidate tried, so that a failed search leaves no address behind.
  reference = {};
  return nullptr;
}

}  // namespace tavrin
