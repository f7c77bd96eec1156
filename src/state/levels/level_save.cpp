#include "state/levels/level_save.h"

#include "core/log/debug_log.h"
#include "state/content/content_library.h"
#include "state/levels/level_structure.h"

namespace tavrin {

LevelSave LevelSave::CreateInstance(ILevelSave& save, int difficulty) {
  LevelSave asset;
  asset.levelData = LevelSaveConverter().Convert(save).value();
  asset.difficulty = difficulty;
  return asset;
}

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

template class AssetReference<LevelSave>;

}  // namespace tavrin
