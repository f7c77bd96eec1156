#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/render/sprite_renderer.h"
#include "gameplay/board/gameplay_layering.h"
#include "ui/theme/palette_components.h"

namespace tavrin {

/// Sorting orders within `SortingLayers::kFloor`. Each kind has ten for its own sprites.
namespace FloorOrder {

inline constexpr int kColoredBlock = 0;
inline constexpr int kPlate = 10;
inline constexpr int kSill = 20;
inline constexpr int kSweep = 30;
inline constexpr int kPathHint = 40;
inline constexpr int kCellMarks = 50;

}  // namespace FloorOrder

inline SpriteOptions OnFloor(int order, Vector2 position = {}) {
  return {.position = position, .order = order, .sortingLayer = SortingLayers::kFloor};
}

/// Keeps the sprite in a slot of the theme, and leaves its alpha to animations.
SetSpriteColorFromPallet& Paint(SpriteRenderer& sprite, ColorPallet slot);

/// The sprites of a mechanic that tell which ribbon it concerns, by colour and by shape.
class RibbonLivery final {
 public:
  SpriteRenderer& AddLight(Object& parent, Sprite sprite, const SpriteOptions& options = {});
  void AddLight(BaseSetColorUsingColorPallet& setter) { lightSetters.push_back(&setter); }
  /// Shows the sprite whose id is `stem` and the ribbon's number.
  SpriteRenderer& AddNumbered(Object& parent, std::string_view stem, const SpriteOptions& options = {});
  SpriteRenderer& AddEmblem(Object& parent, float scale, const SpriteOptions& options = {});

  void Apply(RibbonColor color) const;

 private:
  struct Numbered {
    SpriteRenderer* renderer;
    std::array<Sprite, 4> sprites;
  };

  std::vector<BaseSetColorUsingColorPallet*> lightSetters;
  std::vector<BaseSetColorUsingColorPallet*> darkSetters;
  std::vector<Numbered> numbered;
};

/// Grows from nothing, a little beyond its size and back.
Clip PopIn(ObjectRef target);
/// The looks of a mark that is there only while its flag is set.
SwitchClips FadingMark(SpriteRenderer& mark, float seconds);

}  // namespace tavrin
