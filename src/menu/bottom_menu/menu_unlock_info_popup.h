#pragma once

#include "core/game/game_state.h"
#include "core/pooling/lifecycle_interfaces.h"
#include "core/signals/signal.h"
#include "engine/animation/animator.h"
#include "engine/canvas/text_label.h"

namespace tavrin {

/// A locked menu button was tapped: its screen, its anchored position, and what to tell the player.
struct ShowMenuUnlockInfoSignal final : SignalBase<MenuScreen, Vector2, std::string> {};

/// The bubble over a locked menu button. It goes away by itself.
class MenuUnlockInfoPopup final : public Component, public virtual IReset {
 public:
  struct Config {
    /// It has the triggers "Show" and "Reset".
    Animator* animator = nullptr;
    TextLabel* label = nullptr;
    UIRect* contentTransform = nullptr;
    Image* background = nullptr;
    float yPosition = 176;
    float offCenterXPivot = 0.75f;
    Sprite centeredBGImage = "ui/bubble/pointer_center";
    Sprite offCenterBGImage = "ui/bubble/pointer_right";
    /// The off-centre bubble turned about, for a button left of the middle, which would otherwise reach past the
    /// screen's left edge.
    Sprite offCenterLeftBGImage = "ui/bubble/pointer_left";
    std::vector<MenuScreen> useOffCenterOn;
  };

  explicit MenuUnlockInfoPopup(Config config) : config(std::move(config)) {}

  void Init();
  void ResetObject() override;

 private:
  void ShowUnlockInfo(MenuScreen screen, Vector2 position, const std::string& message);
  void OnGamePaused(bool paused);
  void ResetTriggers();

  Config config;
};

/// `parent` measures positions as the menu's buttons do, from the middle of its bottom edge.
MenuUnlockInfoPopup& AddMenuUnlockInfo(Object& parent);

}  // namespace tavrin
