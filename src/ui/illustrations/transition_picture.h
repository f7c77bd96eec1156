#pragma once

#include "ui/illustrations/illustration.h"

namespace tavrin {

/// Pelko's train crossing the countryside, to cover the change between town and board. It fills its rectangle, is
/// opaque, and leaves the sky in the upper third free for words.
class TransitionPicture final : public Illustration {
 public:
  /// How long the train takes from edge to edge; then it comes again.
  static constexpr float kCrossingSeconds = 2.2f;

  /// Homeward it runs to the left, past cottages in the evening sun; outward to the right, past woods.
  void SetToTown(bool value) { toTown = value; }

  void Draw(DrawList& list, const Rect& rect, float alpha) override;

 private:
  bool toTown = false;
};

/// Has the page of the pictures that it draws and that a town's pages do not hold brought in ahead, for a cover that
/// may show before long; it goes again if none shows for a while.
void PreloadTransitionPicture();

/// A new last child of a canvas object.
TransitionPicture& AddTransitionPicture(Object& parent, const Placement& placement = Placement::Stretch());

}  // namespace tavrin
