#pragma once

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

}  // namespace tavrin
