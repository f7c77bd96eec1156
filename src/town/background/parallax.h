#pragma once

#include "core/animation/tween_param_set.h"
#include "core/pooling/lifecycle_interfaces.h"
#include "engine/time/tween.h"
#include "town/background/sprite_renderer_group.h"

namespace tavrin {

class WorldScroller;

/// Goes `speed` times as far as the town is scrolled.
class ParallaxLayer final : public Component, public IReset {
 public:
  explicit ParallaxLayer(float speed = 1) : speed(speed) {}

  void Init(WorldScroller& scroller);
  void ResetObject() override;
  void OnDrag(Vector2 delta) { GetObject().SetLocalPosition(GetObject().LocalPosition() + delta * speed); }

 private:
  float speed;
  Handle<WorldScroller> worldScroller;
};

class BackgroundScroller final : public Component, public IReset {
 public:
  explicit BackgroundScroller(std::vector<ParallaxLayer*> parallaxLayers) : parallaxLayers(std::move(parallaxLayers)) {}

  void Init();
  void ResetObject() override;

 private:
  std::vector<ParallaxLayer*> parallaxLayers;
};

/// Fades a grey background over the coloured one while the town is scrolled far from where it was at `Init`.
class BackgroundColorHandler final : public Component, public IReset {
 public:
  struct Config {
    SpriteRendererGroup* greyGroup = nullptr;
    SpriteRendererGroup* colorGroup = nullptr;
    TweenParamSet colorChangeParam{0.5f};
    float colorDistance = 7;
  };

  explicit BackgroundColorHandler(const Config& config) : config(config) {}

  void Init(WorldScroller& scroller);
  void ResetObject() override;
  void OnDrag(Vector2 delta);

 private:
  Config config;
  float posX = 0;
  bool isColored = false;
  Tween colorTween;
  Handle<WorldScroller> worldScroller;
};

/// Stretches its object, one unit square, over the view of the town's camera. It does not follow the camera's slides.
class CoverScreen final : public Component {
 public:
  struct Config {
    /// Beyond a half, the cover moves that share of its size up or to the right.
    Vector2 pivot{0.5f, 0.5f};
    /// Taken off the view's width and height.
    Vector2 margin;
  };

  explicit CoverScreen(const Config& config) : config(config) {}

  void Fix();

 private:
  void OnCreated() override;
  void Start();

  Config config;
};

}  // namespace tavrin
