#pragma once

namespace tavrin {

/// What drawing costs the window, in the units that the frame's stages weigh their choices in: pixels blended by a
/// shape that covers them. The figures are those of software GL, where the CPU draws every pixel and a draw call or
/// a rectangle of a clear costs as much to set up as drawing a few thousand pixels; on a graphics card drawing costs
/// far less, and the same choices are still sound.
struct DrawCosts {
  /// One more rectangle in a clear or a copy, as pixels blended.
  long long piece = 3000;
  /// A pixel copied in, unchanged, in tenths of one blended.
  long long copyTenths = 7;
  /// The draw calls that the screen's frame may take, the still picture's first and the rest after them. Changes under
  /// the still picture's end may lie in a few places far apart: with too few calls their rectangles merge, and all
  /// that lies between them is drawn again on that picture.
  int screenDrawCalls = 28;
  int stillDrawCalls = 12;
  /// A cut of a rectangle to draw again must leave out this share of the picture's pixels to pay for its draw calls.
  double worthwhileCut = 0.005;
  /// The share of the screen's pixels that one frame may draw on the still picture to move its end: a few
  /// milliseconds. A larger move is made over the next frames, so that none of them is late for it.
  double mostMovedShare = 0.5;
};

}  // namespace tavrin
