#pragma once

#include <optional>

#include "engine/scene/component.h"
#include "gameplay/hud/hud_layout.h"

namespace tavrin {

class UIRect;

/// Keeps the hint and restart buttons and the progress dots where the board's fit last put them.
class HudPlacer final : public Component {
 public:
  struct Config {
    UIRect* hint = nullptr;
    UIRect* restart = nullptr;
    UIRect* dots = nullptr;
  };

  explicit HudPlacer(Config config) : config(config) {}

 private:
  void OnStart() override { Place(); }
  void OnLateUpdate() override;
  void Place();

  Config config;
  HudPlaces placed;
};

/// Keeps what points at the hint button, such as a lesson's spotlight, `offset` from its middle wherever the board's
/// fit puts the button, also when the fit changes while it is shown. It sits on an object anchored at the bottom
/// middle.
class FollowsHintButton final : public Component {
 public:
  FollowsHintButton(UIRect& rect, Vector2 offset) : rect(rect), offset(offset) {}

 private:
  void OnLateUpdate() override;

  UIRect& rect;
  Vector2 offset;
  /// Where it last put it, which it leaves to the rect's own motion until the button moves.
  std::optional<float> placedX;
};

}  // namespace tavrin
