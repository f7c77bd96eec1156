#pragma once

#include <array>

#include "engine/canvas/graphic.h"

namespace tavrin {

/// The parts of one Pelko on a canvas, for clips to move. They belong to `root`; distances below it are art pixels.
struct PelkoRig {
  /// The width and height that he is drawn at.
  static constexpr float kArtSize = 440;

  /// What he has two of. Brow, arm and foot are mirrored, so that the same angle means the same on either side.
  struct Side {
    /// -1 on the screen's left, 1 on its right.
    float sign;
    Image* eye;
    Image* pupil;
    Image* lid;
    /// Turning it anticlockwise lifts its inner end.
    Object* brow;
    /// Turning it anticlockwise raises the arm outwards.
    Object* shoulder;
    Image* arm;
    Object* foot;
  };

  /// A square around him, to place him by and to catch taps. No clip moves it.
  UIRect* root;
  /// At the centre of his ball. No clip moves it either: it is there for code to turn and bounce him by.
  Object* rollPivot;
  Image* shadow;
  Image* ball;
  /// All of him while he stands, from between his feet.
  Object* figure;
  Object* spines;
  /// All that is above his feet and in front of his spines.
  Object* torso;
  Object* head;
  /// The features, which slide over the head as he looks about.
  Object* face;
  Object* nose;
  Image* mouth;
  Object* cap;
  Object* knot;
  std::array<Side, 2> sides;

  // These are hidden until a clip shows them.

  /// What the paw on the screen's right holds.
  Image* flag;
  Image* hammer;
  Image* teaCup;
  Image* whistle;
  /// Small signs that float around him: tears, snores, stars.
  std::array<Image*, 2> marks;

  const Side& Left() const { return sides[0]; }
  const Side& Right() const { return sides[1]; }
};

/// Builds him, standing still, as the last child of a canvas object. `placement.size.y` is his height, by default
/// `kArtSize`; his feet are on the lower edge of the rectangle.
PelkoRig AddPelkoRig(Object& parent, Placement placement = {});

}  // namespace tavrin
