#pragma once

#include "engine/canvas/graphic.h"

namespace tavrin {

class Painter;

/// A picture that plays by itself in real time, from its beginning whenever its object is activated. What it shows
/// depends on its clock alone.
class Illustration : public Graphic {
 public:
  void Restart() { time = 0; }
  /// One that is not playing stands still. It plays unless told otherwise.
  void SetPlaying(bool value) { playing = value; }
  /// Seconds played.
  float Elapsed() const { return time; }

 protected:
  void OnEnabled() override { Restart(); }

 private:
  void OnUpdate() final;

  float time = 0;
  bool playing = true;
};

/// An illustration of a fixed shape in a rounded frame, as large as fits into its rectangle.
class FramedIllustration : public Illustration {
 public:
  Vector2 ContentSize(float) const final { return size; }
  void Draw(DrawList& list, const Rect& rect, float alpha) final;

 protected:
  /// `size` is in art pixels, frame included.
  FramedIllustration(Vector2 size, Sprite frame) : size(size), frame(frame) {}

 private:
  /// In art pixels from the middle.
  virtual void Paint(const Painter& painter) const = 0;

  Vector2 size;
  Sprite frame;
};

}  // namespace tavrin
