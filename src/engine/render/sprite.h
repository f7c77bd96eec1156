#pragma once

#include <string>
#include <string_view>

#include "engine/render/atlas_index.h"

namespace tavrin {

/// Art pixels to a world unit, which is one board cell.
inline constexpr float kPixelsPerUnit = 200;

/// A baked picture, or none. As cheap as a pointer, and valid for the life of the process.
class Sprite final {
 public:
  Sprite() = default;
  /// By its path under assets/art, as "board/cell/tile". An empty id gives none; so does an unknown one, which is also
  /// logged as an error, once in a run.
  Sprite(std::string_view id);
  Sprite(const char* id) : Sprite(std::string_view(id)) {}
  Sprite(const std::string& id) : Sprite(std::string_view(id)) {}

  static bool Exists(std::string_view id) { return AtlasIndex::Get().Find(id) != nullptr; }

  explicit operator bool() const { return info != nullptr; }
  /// That of no sprite has no size and no content.
  const SpriteInfo& Info() const { return info ? *info : Nothing(); }
  const std::string& Id() const { return Info().id; }

  /// In art pixels, margins included.
  Vector2 PixelSize() const { return Info().size; }
  /// In world units.
  Vector2 Size() const { return PixelSize() / kPixelsPerUnit; }
  /// As shares of its size, from the bottom left.
  Vector2 Pivot() const { return Info().pivotShare; }
  bool HasBorder() const { return Info().border != SpriteBorder{}; }

  /// Where it lies at `size` with its pivot on the origin.
  Rect RectAt(Vector2 size) const { return {-Pivot() * size, (1.0f - Pivot()) * size}; }
  Rect Bounds() const { return RectAt(Size()); }

  /// For meshes of one's own: the texture, and the coordinates of a point given as shares of the trimmed picture.
  TextureId Texture() const { return Info().texture; }
  Vector2 UvAt(Vector2 share) const { return Info().uv.min + Info().uv.Size() * share; }

  friend bool operator==(Sprite, Sprite) = default;

 private:
  static const SpriteInfo& Nothing();

  const SpriteInfo* info = nullptr;
};

}  // namespace tavrin
