#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "gameplay/level/board_clearance.h"

namespace tavrin {

class UIRect;

/// Keeps what stands over the board for a while, such as a notice, where it covers none of the board nor the HUD: at
/// the first of its places that is free, else smaller, else over a board shown smaller. Its object is a point that
/// holds `inner` by the same corner: the placer moves and scales the point, and leaves `inner` to its own animations.
class BoardOverlayPlacer final : public Component {
 public:
  struct Place {
    /// As in `ScreenBox`.
    Vector2 corner;
    Vector2 offset;
  };

  /// The places are tried at each scale in turn, the first the most wanted.
  BoardOverlayPlacer(UIRect& inner, std::vector<Place> places, std::vector<float> scales)
      : inner(inner), places(std::move(places)), scales(std::move(scales)) {}

 private:
  void OnEnabled() override { asked = false; }
  void OnDisabled() override { BoardOverlays::Drop(this); }
  void OnLateUpdate() override;
  void Show(std::size_t index);

  UIRect& inner;
  std::vector<Place> places;
  std::vector<float> scales;
  std::vector<ScreenBox> boxes;
  bool asked = false;
  std::size_t shown = 0;
};

/// Where an error notice may stand, in the order that it tries them: under the top bar or over the hint and restart
/// buttons, and further aside step by step; then a row further in, below where the progress dots may have moved to, or
/// above the buttons' badges.
std::vector<BoardOverlayPlacer::Place> NoticePlaces();
/// The notice's size at its largest, and the shares of it that it may shrink to where none of its places is free.
inline const Vector2 kNoticeSize{800, 126};
inline constexpr float kNoticeScales[] = {1.0f, 0.75f, 0.55f, 0.45f};

}  // namespace tavrin
