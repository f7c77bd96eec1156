#pragma once

#include <optional>
#include <variant>
#include <vector>

#include "core/game/colors.h"
#include "engine/canvas/button.h"
#include "engine/canvas/graphic.h"

namespace tavrin {

/// One look of one graphic. What is not given is left as it is.
struct UIState {
  Graphic* target = nullptr;
  /// Only for an image.
  std::optional<Sprite> sprite;
  /// A colour, or a slot of the theme.
  std::optional<std::variant<Color, ColorPallet>> color;
  bool animate = false;
  float animateDuration = 1;

  /// Takes the look at once.
  void Apply() const;
  void Animate() const { Animate(animate ? animateDuration : 0); }
  /// Changes the sprite at once, and the colour over that many seconds.
  void Animate(float duration) const;
};

/// Swaps sprites and colours as the pointer enters, leaves, selects and deselects its object.
class CustomButton final : public Component, public IPointerHandler {
 public:
  struct Config {
    Button* button = nullptr;
    std::vector<UIState> idle;
    std::vector<UIState> clicked;
    /// For its owner to pass to `TransitionTo`.
    std::vector<UIState> disabled;
  };

  explicit CustomButton(Config config) : config(std::move(config)) {}

  void Init() { TransitionTo(config.idle); }
  static void TransitionTo(const std::vector<UIState>& states);
  const std::vector<UIState>& DisabledStates() const { return config.disabled; }

  void AddListener(auto... listener) { config.button->OnClick().AddListener(listener...); }
  void RemoveListener(auto... listener) { config.button->OnClick().RemoveListener(listener...); }

 private:
  void OnEnabled() override { TransitionTo(config.idle); }
  void OnPointerEnter() override { TransitionTo(config.clicked); }
  void OnPointerExit() override { TransitionTo(config.idle); }
  void OnSelect() override { TransitionTo(config.clicked); }
  void OnDeselect() override { TransitionTo(config.idle); }

  Config config;
};

}  // namespace tavrin
