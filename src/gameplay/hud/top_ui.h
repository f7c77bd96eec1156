#pragma once

#include <vector>

#include "core/animation/tween_param_set.h"
#include "core/game/game_state.h"
#include "core/pooling/lifecycle_interfaces.h"
#include "engine/canvas/ui_rect.h"
#include "engine/time/tween.h"
#include "state/progress/unlockable_items_list.h"

namespace tavrin {

class Animator;
class LevelTimerUI;
class LocalizedFormatText;
class PelkoAnimation;

/// The pack's number, and a dot for each of its levels.
class ProgressUI final : public Component, public virtual IReset {
 public:
  struct Config {
    LocalizedFormatText* label = nullptr;
    Animator* dotAnimator = nullptr;
    /// As many as the longest pack has levels.
    std::vector<Object*> dots;
  };

  explicit ProgressUI(Config config) : config(std::move(config)) {}

  void Init();
  void ResetObject() override {}

 private:
  Config config;
};

/// The bar that hangs over the board while a level is played.
class TopUI final : public RectComponent, public virtual IReset {
 public:
  struct Config {
    PelkoAnimation* pelkoAnimation = nullptr;
    LevelTimerUI* levelTimerUI = nullptr;
    ProgressUI* progressUI = nullptr;
    Vector2 shownPosition;
    Vector2 hidePosition{0, 340};
    TweenParamSet moveParam{0.35f, Ease::InOutCubic};
    /// How long it stays after a win, so that Pelko is seen to cheer.
    float cheerTime = 0.6f;
    UnlockableItem unlockableItem = UnlockableItem::LevelUI;
  };

  explicit TopUI(const Config& config) : config(config) {}

  void Init();
  void ResetObject() override;
  void Show() { MoveTo(config.shownPosition); }
  void Hide() { MoveTo(config.hidePosition); }

  bool Unlocked() const { return unlocked; }

 private:
  void GameStateChanged(GameState state);
  void WalletChanged();
  void LevelCompleted();
  void MoveTo(Vector2 position);

  Config config;
  Tween tween;
  bool unlocked = false;
  /// It would be shown, but a dialog's counters stand where it is.
  bool steppedAside = false;
};

TopUI& AddTopUI(Object& parent);

}  // namespace tavrin
