#pragma once

#include "engine/math/color.h"
#include "engine/render/sprite.h"

namespace tavrin {

/// A pattern that repeats over a graphic. It is a value: whoever scrolls one changes only their own copy.
struct Material {
  /// One tile. Without it the material shows nothing and has no offset to speak of.
  Sprite pattern;
  Color color;
  /// How far the pattern is moved right and up, in tiles.
  Vector2 offset;
  /// The size of a tile, as a multiple of its art's.
  float scale = 1;

  explicit operator bool() const { return static_cast<bool>(pattern); }
  friend bool operator==(const Material&, const Material&) = default;
};

}  // namespace tavrin
