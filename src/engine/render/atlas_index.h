#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/rect.h"
#include "engine/render/texture.h"
#include "platform/window/triangles.h"

namespace tavrin {

/// The edges of a nine-slice that do not stretch, in art pixels.
struct SpriteBorder {
  float left = 0, top = 0, right = 0, bottom = 0;

  friend bool operator==(const SpriteBorder&, const SpriteBorder&) = default;
};

/// What the baker recorded of one picture. Shares run 0..1 over the whole picture, from its bottom left.
struct SpriteInfo {
  std::string id;
  /// In art pixels.
  Vector2 size;
  Vector2 pivotShare{0.5f, 0.5f};
  SpriteBorder border;
  /// What is left after trimming, and the texture coordinates of its lower left and upper right corners.
  Rect contentShare;
  Rect uv;
  TextureId texture;
  /// Where every pixel of the picture, at every scale, is of this one colour: filtering it anywhere gives that colour.
  std::optional<Rgba> plain;
};

/// A picture on a page that is opaque over parts of it. In texture coordinates, from the top left.
struct SolidPicture {
  /// All of the picture.
  Rect place;
  /// Where linear filtering, at every scale, reads only pixels of full alpha; they overlap.
  std::vector<Rect> parts;
};

/// One texture of an atlas. It has the same layout at every baked scale.
struct AtlasPage {
  std::string atlas;
  /// At scale 1.
  Vector2Int size;
  /// Its file at each baked scale, by percent.
  std::map<int, std::filesystem::path> files;
  /// Of its pictures, those with solid parts.
  std::vector<SolidPicture> solids;
};

/// The index of all baked art. It never changes, so it is read once and shared by every run of the process.
class AtlasIndex final {
 public:
  /// Throws if the art was not baked.
  static const AtlasIndex& Get();
  /// Of the atlases baked into `folder`, in the order of their names. Throws, naming the file, if one is damaged.
  explicit AtlasIndex(const std::filesystem::path& folder);

  const SpriteInfo* Find(std::string_view id) const;
  /// `TextureId::index` counts in these.
  const std::vector<AtlasPage>& Pages() const { return pages; }

 private:
  void ReadAtlas(const std::filesystem::path& file);

  std::map<std::string, SpriteInfo, std::less<>> sprites;
  std::vector<AtlasPage> pages;
};

}  // namespace tavrin
