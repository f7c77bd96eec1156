#pragma once

#include <memory>
#include <string>

#include "platform/files/bytes.h"
#include "state/levels/level.h"
#include "state/serialization/serializers.h"

namespace tavrin {

using LevelSaveConverter = Converter<Level>;

/// One level as a content asset: its serialised record, and its difficulty number.
class LevelSave final {
 public:
  static LevelSave CreateInstance(ILevelSave& save, int difficulty);

  int Difficulty() const { return difficulty; }
  /// A fresh record at each call. One that cannot be read, or whose structure is unsound, is logged and gives null.
  std::shared_ptr<ILevelSave> GetLevelData() const;

  static constexpr std::string_view kTypeTag = "LevelSave";
  void Fields(auto& field) {
    field("levelData", levelData);
    field("difficulty", difficulty);
  }

 private:
  Bytes levelData;
  int difficulty = 0;
};

/// The bytes of an asset of the mounted content. A missing one is logged.
std::optional<Bytes> LoadLevelContent(const std::string& address);

/// Points at an asset of the level content, and holds it from `Load` to `Unload`. A default one points at nothing.
template <class Asset>
class AssetReference final {
 public:
  AssetReference() = default;
  explicit AssetReference(std::string address) : address(std::move(address)) {}

  explicit operator bool() const { return !address.empty(); }
  const std::string& Address() const { return address; }

  /// Null, with an error in the log, if the asset is missing or cannot be read.
  std::shared_ptr<Asset> Load() {
    if (loaded) return loaded;
    const auto bytes = LoadLevelContent(address);
    if (auto asset = bytes ? BinaryByteSerializer<Asset>().Deserialize(*bytes) : std::nullopt)
      loaded = std::make_shared<Asset>(std::move(*asset));
    return loaded;
  }
  void Unload() { loaded.reset(); }
  bool IsLoaded() const { return loaded != nullptr; }

  static constexpr std::string_view kTypeTag = "AssetReference";
  void Fields(auto& field) { field("address", address); }
  friend bool operator==(const AssetReference& a, const AssetReference& b) { return a.address == b.address; }

 private:
  std::string address;
  std::shared_ptr<Asset> loaded;
};

extern template class AssetReference<LevelSave>;
using LevelSaveReference = AssetReference<LevelSave>;

}  // namespace tavrin
