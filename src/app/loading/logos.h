#pragma once

#include <array>
#include <string_view>

#include "core/animation/tween_param_set.h"
#include "engine/canvas/ui_rect.h"

namespace tavrin::LoadingScene {

/// The pictures of the studio's logo: what the game's first picture shows.
inline constexpr std::array<std::string_view, 2> kLogoPictures{"loading/studio_mark", "loading/studio_name"};

/// The studio's logo, before the splash.
class Logos final : public Component {
 public:
  struct Config {
    CanvasGroup* logoGroup = nullptr;
    TweenParamSet fadeInParam{0.35f, Ease::OutQuad};
    float visibleDuration = 0.8f;
    TweenParamSet fadeOutParam{0.3f, Ease::InQuad};
  };
  explicit Logos(Config config) : config(config) {}

  Routine Show();

 private:
  void OnCreated() override { config.logoGroup->SetAlpha(0); }

  Config config;
};

Logos& AddLogos(Object& canvas);

}  // namespace tavrin::LoadingScene
