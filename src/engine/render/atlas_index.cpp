#include "engine/render/atlas_index.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>
#include <set>

#include "platform/files/folders.h"
#include "platform/files/whole_file.h"

namespace tavrin {
namespace {

Vector2 PairAt(const nlohmann::json& numbers, std::size_t first = 0) {
  return {numbers.at(first).get<float>(), numbers.at(first + 1).get<float>()};
}

Vector2 Upwards(Vector2 shareFromTop) { return {shareFromTop.x, 1 - shareFromTop.y}; }

/// The file's rectangles are x, y, width and height from the top left. Gives the lower left and upper right corners as
/// shares of `whole`, still from the top.
Rect CornersOf(const nlohmann::json& rectangle, Vector2 whole) {
  const Vector2 corner = PairAt(rectangle) / whole;
  const Vector2 size = PairAt(rectangle, 2) / whole;
  return {{corner.x, corner.y + size.y}, {corner.x + size.x, corner.y}};
}

}  // namespace

const AtlasIndex& AtlasIndex::Get() {
  // Never freed, so that a sprite is valid wherever it is kept.
  static const AtlasIndex* const index = new AtlasIndex(AssetFolder() / "art");
  return *index;
}

AtlasIndex::AtlasIndex(const std::filesystem::path& folder) {
  if (!is_directory(folder)) throw std::runtime_error(fmt::format("There is no baked art in {}", folder.string()));
  const std::set<std::filesystem::path> files(std::filesystem::directory_iterator(folder), {});
  for (const auto& file : files) {
    try {
      if (file.extension() == ".json") ReadAtlas(file);
    } catch (const std::exception& error) {
      throw std::runtime_error(fmt::format("{}: {}", file.string(), error.what()));
    }
  }
}

void AtlasIndex::ReadAtlas(const std::filesystem::path& file) {
  constexpr std::int64_t kLargestAtlas = 16 << 20;
  const std::optional<Bytes> text = ReadWholeFile(file, kLargestAtlas);
  if (!text) throw std::runtime_error("there is no atlas " + file.string());
  const auto atlas = nlohmann::json::parse(AsText(*text));
  const int firstPage = static_cast<int>(pages.size());
  for (const auto& entry : atlas.at("pages")) {
    AtlasPage& page = pages.emplace_back(AtlasPage{file.stem().string(), Vector2Int(PairAt(entry.at("size")))});
    for (const auto& [percent, name] : entry.at("files").items()) {
      page.files[std::stoi(percent)] = file.parent_path() / name.get<std::string>();
    }
  }
  for (const auto& [id, entry] : atlas.at("sprites").items()) {
    SpriteInfo& sprite = sprites[id];
    sprite.id = id;
    sprite.size = PairAt(entry.at("size"));
    sprite.pivotShare = Upwards(PairAt(entry.at("pivot")) / sprite.size);
    if (const auto border = entry.find("border"); border != entry.end()) {
      sprite.border = {border->at(0), border->at(1), border->at(2), border->at(3)};
    }
    if (const auto plain = entry.find("plain"); plain != entry.end()) sprite.plain = plain->get<Rgba>();
    const Rect content = CornersOf(entry.at("content"), sprite.size);
    sprite.contentShare = {Upwards(content.min), Upwards(content.max)};
    sprite.texture = {TextureId::Kind::AtlasPage, firstPage + entry.at("page").get<int>()};
    AtlasPage& page = pages.at(sprite.texture.index);
    sprite.uv = CornersOf(entry.at("slot"), Vector2(page.size));
    if (const auto solids = entry.find("solid"); solids != entry.end()) {
      const Vector2 whole(page.size);
      const Vector2 corner = PairAt(entry.at("slot")) / whole;
      SolidPicture& picture =
          page.solids.emplace_back(SolidPicture{{corner, corner + PairAt(entry.at("slot"), 2) / whole}});
      for (const auto& solid : *solids) {
        const Vector2 from = PairAt(solid) / whole;
        picture.parts.push_back({from, from + PairAt(solid, 2) / whole});
      }
    }
  }
}

const SpriteInfo* AtlasIndex::Find(std::string_view id) const {
  const auto found = sprites.find(id);
  return found == sprites.end() ? nullptr : &found->second;
}

}  // namespace tavrin
