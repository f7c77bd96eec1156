#pragma once

#include <string>

#include "engine/canvas/button.h"
#include "engine/canvas/graphic.h"
#include "engine/time/tween.h"
#include "ui/kit/style.h"

namespace tavrin::kit {

/// Keeps a button, banner or tag in one tone, with the labels and glyphs that lie on it.
class Paint final : public Component {
 public:
  struct Config {
    Image* surface = nullptr;
    /// The surface's sprite id, up to the name of the tone.
    std::string family;
    Tone tone = Tone::Green;
  };

  explicit Paint(Config config) : config(std::move(config)) {}

  Tone GetTone() const { return config.tone; }
  void SetTone(Tone value);
  /// A disabled button is grey, whatever its tone.
  void SetState(Button::State value);

 private:
  void OnCreated() override { Repaint(); }
  void Repaint() const;

  Config config;
  Button::State state = Button::State::Normal;
};

/// How the button on its object feels: it squashes under the finger, springs back and clicks.
class ButtonFeel final : public Component {
 public:
  struct Config {
    /// A child, so that the area that takes the touch stays as it is.
    Object* face = nullptr;
    /// Optional. Without it, a disabled button looks as it did.
    Paint* paint = nullptr;
    /// The share of its height that it loses.
    float squash = 0.08f;
  };

  explicit ButtonFeel(const Config& config) : config(config) {}

  /// Empty for none.
  void SetSound(std::string clip) { sound = std::move(clip); }

 private:
  void OnCreated() override;
  void OnDisabled() override;
  void Follow(Button::State state);

  Config config;
  std::string sound = "ui/click";
  Tween tween;
};

/// Scales its object down, never up, so that a child fits into the object's parent.
class ShrinkToFit final : public RectComponent {
 public:
  ShrinkToFit(UIRect& content, Vector2 margin) : content(content), margin(margin) {}

 private:
  void OnLateUpdate() override;

  UIRect& content;
  Vector2 margin;
};

}  // namespace tavrin::kit
