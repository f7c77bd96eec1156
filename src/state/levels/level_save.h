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
/// The bytes of the asset at `address` among the content's stand-ins, with a line in the log saying so.
std::optional<Bytes> LoadStandInContent(const std::string& address);
/// Logs an asset whose bytes cannot be read.
void LogUnreadableContent(const std::string& address);

/// Points at an asset of the level content, and holds it from `Load` to `Unload`. A default one points at nothing.
template <class Asset>
class AssetReference final {
 public:
  AssetReference() = default;
  explicit AssetReference(std::string address) : address(std::move(address)) {}

  explicit operator bool() const { return !address.empty(); }
  const std::string& Address() const { return address; }

  /// An asset that is missing or cannot be read is logged, and the content's stand-in takes its place; null if there
  /// is none.
  std::shared_ptr<Asset> Load() {
    if (loaded) return loaded;
    if (const auto bytes = LoadLevelContent(address)) {
      if (auto asset = BinaryByteSerializer<Asset>().Deserialize(*bytes)) {
        loaded = std::make_shared<Asset>(std::move(*asset));
        return loaded;
      }
      LogUnreadableContent(address);
    }
    return LoadStandIn();
  }
  /// The stand-in for the asset, in place of what was loaded; null if there is none.
  std::shared_ptr<Asset> LoadStandIn() {
    loaded.reset();
    const auto bytes = LoadStandInContent(address);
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

/// A level to play, with its asset in `reference`. One that cannot be played is logged, and a level built with the game
/// stands in for it: the one at the same address, or else the nearest before it in its pack, or else the first of all.
/// Null only if there is no stand-in either.
std::shared_ptr<ILevelSave> LoadPlayableLevel(LevelSaveReference& reference);

}  // namespace tavrin
