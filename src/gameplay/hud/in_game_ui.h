#pragma once

#include "core/game/game_state.h"
#include "core/pooling/lifecycle_interfaces.h"
#include "engine/scene/component.h"
#include "engine/time/tween.h"

namespace tavrin {

class BottomUI;
class Canvas;
class CoverLevel;
class TopUI;
class UIRect;

/// The canvas over the board. It is started for each level and stopped by the level's reset.
class InGameUI final : public Component, public virtual IReset {
 public:
  struct Config {
    Canvas* canvas = nullptr;
    /// Holds all of it, and slides aside with the town's screen.
    UIRect* mainRect = nullptr;
    TopUI* topUI = nullptr;
    BottomUI* bottomUI = nullptr;
    CoverLevel* coverLevel = nullptr;
  };

  explicit InGameUI(const Config& config) : config(config) {}

  void Init();
  void ResetObject() override;

 private:
  void OnScreenTransition(MenuScreen from, MenuScreen to);
  float PlaceBeside(MenuScreen screen) const;

  Config config;
  Tween moveTween;
};

InGameUI& AddInGameUI(Object& parent);

}  // namespace tavrin
