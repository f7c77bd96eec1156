#pragma once

#include <functional>

#include "engine/canvas/graphic.h"
#include "engine/canvas/scroll_view.h"

namespace tavrin {

/// A band along the top edge of a scrolling list, in the colour of what lies behind the list there and clearing
/// downwards, so that rows go out under the header softly rather than being cut off with a hard edge. The colour is
/// asked for at each frame, since the window's shape and the list's place may change.
class ScrollEdgeFade final : public Component {
 public:
  /// The colour behind a point of the world.
  using Behind = std::function<Color(Vector2)>;

  ScrollEdgeFade(ScrollView& view, Image& band, Behind behind) : view(view), band(band), behind(std::move(behind)) {}

 private:
  void OnLateUpdate() override;

  ScrollView& view;
  Image& band;
  Behind behind;
};

/// Lays the band over the content of the list, an object with a `ScrollView`, inside its clip.
ScrollEdgeFade& AddScrollEdgeFade(Object& list, ScrollEdgeFade::Behind behind, float height = 72);

}  // namespace tavrin
