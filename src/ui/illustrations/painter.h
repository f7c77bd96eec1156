#pragma once

#include <fmt/format.h>

#include "engine/math/affine.h"
#include "engine/math/color.h"
#include "engine/math/rect.h"
#include "engine/render/sprite.h"

namespace tavrin {

class DrawList;

/// How a sprite, or a group of them, is put down.
struct Pose {
  Vector2 at;
  float angle = 0;
  float scale = 1;
  /// Multiplies the scale along each axis.
  Vector2 stretch{1, 1};
  Color tint;
  float alpha = 1;
};

/// Puts sprites on a draw list, back to front, and cuts them to a window. Unlike a canvas's clip, the window turns with
/// its object. A painter is a value: `Within` gives one for a group of sprites that move together.
class Painter final {
 public:
  /// In the list's current space, where one unit is one art pixel.
  Painter(DrawList& list, const Rect& window, Color tint) : list(&list), window(window), tint(tint) {}

  Painter Within(const Pose& pose) const;
  /// One whose unit is a board cell, with the art at its size on the board.
  Painter InCells() const;

  /// With its pivot at `pose.at`.
  void Put(Sprite sprite, const Pose& pose = {}) const;
  /// Stretched over `rect`.
  void Put(Sprite sprite, const Rect& rect, Color color = {}) const;
  void Fill(const Rect& rect, Color color) const;
  /// Fills the whole window.
  void Wash(Color color) const;

 private:
  void AddQuad(TextureId texture, const Rect& rect, const Rect& uv, Color color) const;

  DrawList* list;
  Rect window;
  Color tint;
  Affine space;
  float pixelSize = 1;
};

/// The sprite of a formatted id, found without allocating.
template <class... Args>
Sprite SpriteNamed(fmt::format_string<Args...> id, Args&&... args) {
  fmt::memory_buffer text;
  fmt::format_to(std::back_inserter(text), id, std::forward<Args>(args)...);
  return std::string_view(text.data(), text.size());
}

/// Swings between -1 and 1.
inline float Wave(float time, float period, float phase = 0) { return std::sin(2 * kPi * (time / period + phase)); }
/// Rises from 0 to 1 and falls back as `share` goes from 0 to 1; 0 outside.
inline float Arch(float share) { return share > 0 && share < 1 ? std::sin(kPi * share) : 0; }
/// A fixed number within 0..1 for each index and salt. Pictures leave the run's random source alone.
inline float Scatter(int index, int salt = 0) {
  return glm::fract(std::sin(static_cast<float>(index * 37 + salt * 101 + 1)) * 437.585f);
}

}  // namespace tavrin
