/*
 * Lays two half pictures over each other as one heart, and builds the clip that shakes it and
 * turns the halves apart.
 */
#include "menu/effects/broken_heart.h"

#include "ui/kit/kit.h"

namespace tavrin {

using namespace kit;

Piece BrokenHeart(float height) {
  const Sprite left = "story/broken_heart_left", right = "story/broken_heart_right";
  // Height sets the scale: 200 by 400 pixels at height 100 become 50 by 100. Both halves get the
  // left one's size.
  const Vector2 size = left.PixelSize() * (height / left.PixelSize().y);
  const auto half = [size](Sprite sprite) {
    return Picture(sprite).Placed(Placement::Inside(sprite.Pivot(), {}, size));
  };
  return Layers(size, {half(left), half(right)}).Named("BrokenHeart");
}

Clip Crack(Object& heart) {
  const auto open = [](float degrees) { return ClipKeys<float>{{0.5f, 0}, {0.8f, degrees, Ease::OutBack}}; };
  // The children are found by their order in `Layers`: 0 is left, 1 is right.
  return Clip().With(Wiggle(heart), 0.15f).Rotate(heart.Child(0), open(10)).Rotate(heart.Child(1), open(-10));
}

}  // namespace tavrin
