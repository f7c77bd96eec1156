#pragma once

#include "core/game/colors.h"
#include "core/game/object_layers.h"
#include "core/pooling/lifecycle_interfaces.h"
#include "engine/render/camera.h"
#include "engine/render/quad_renderer.h"
#include "engine/scene/template.h"

namespace tavrin {

/// Drop shadows for what lies on the shadow layer: a second camera draws it into a texture, which is shown tinted and
/// shifted under the board. The board's own art has its shadows drawn in, so no scene has one.
class Shadows final : public Component, public virtual IReset {
 public:
  struct Config {
    QuadRenderer* meshRenderer = nullptr;
    Camera* shadowCamera = nullptr;
    LayerMask shadowMask = MaskOf(ObjectLayer::Shadow);
    RenderTexture texture{{1024, 1024}};
    int sortingLayer = 0;
    int sortingOrder = 0;
    /// From a thing to its shadow, in cells.
    Vector2 shadowOffset{0, -0.08f};
    ColorPallet color = ColorPallet::BackgroundShadow;
  };

  explicit Shadows(Config config) : config(config) {}

  void Init();
  void ResetObject() override;

 private:
  void Setup();
  void SetColor();
  void CameraZoomed(Camera* camera, float size);

  Config config;
};

Template<Shadows> ShadowsTemplate();

}  // namespace tavrin
