#pragma once

#include <vector>

#include "core/animation/tween_param_set.h"
#include "core/game/level_identity.h"
#include "core/pooling/lifecycle_interfaces.h"
#include "engine/render/sprite.h"
#include "engine/time/tween.h"
#include "ui/theme/palette_components.h"

namespace tavrin {

class Animator;
class Button;
class CanvasGroup;
class TextLabel;
class UIRect;

namespace UI {

/// The way out of a challenge. Challenges cannot be started yet, so neither can one be left.
class ExitChallengeButton final : public Component, public virtual IReset {
 public:
  struct Config {
    Button* button = nullptr;
    Image* backgroundImage = nullptr;
    SetUIColorFromPallet* colorSetter = nullptr;
    Sprite shownImage = "ui/button/round_white";
    Sprite hiddenImage = "ui/button/round_grey";
    ColorPallet showColor = ColorPallet::UI_NotificationDot;
    ColorPallet hiddenColor = ColorPallet::UI_White;
  };

  explicit ExitChallengeButton(const Config& config) : config(config) {}

  void Init();
  void ResetObject() override;
  void SetShown(bool shown);

 private:
  Config config;
};

}  // namespace UI

/// The banner over a challenge level. It is not part of the HUD while there are no such levels.
class ChallengeLevelUI final : public Component, public virtual IReset {
 public:
  struct Config {
    TextLabel* label = nullptr;
    UI::ExitChallengeButton* exitChallengeButton = nullptr;
    CanvasGroup* canvasGroup = nullptr;
    UIRect* moveTransform = nullptr;
    Vector2 visiblePos{0, -120};
    Vector2 hiddenPos{0, 160};
    TweenParamSet showParam{0.35f, Ease::OutBack};
    TweenParamSet hideParam{0.25f, Ease::InCubic};
    /// Each has the bool "Shown".
    std::vector<Animator*> items;
  };

  explicit ChallengeLevelUI(Config config) : config(std::move(config)) {}

  void Init();
  void ResetObject() override;
  void Show() { SetShown(true); }
  void Hide() { SetShown(false); }

  /// The level in play is a challenge.
  bool IsActive() const { return active; }

 private:
  void OnLevelStarted(const LevelInformation& level);
  void OnGamePaused(bool paused);
  void SetShown(bool shown);

  Config config;
  Tween moveTween;
  bool active = false;
};

ChallengeLevelUI& AddChallengeLevelUI(Object& parent);

}  // namespace tavrin
