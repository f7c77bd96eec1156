#pragma once

#include <optional>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/rect.h"
#include "engine/render/texture.h"
#include "engine/scene/object.h"

namespace tavrin {

/// An upright orthographic view, centred on its object. Cameras draw in the order of their depth, each followed by its
/// stack; a camera that is in a stack draws only there, and without its background.
class Camera final : public Component {
 public:
  struct Config {
    /// Half the height of the view, in world units.
    float orthographicSize = 5;
    /// An opaque one hides the cameras before it.
    Color background = Color::Clear();
    LayerMask cullingMask = kAllLayers;
    int depth = 0;
  };

  Camera() : Camera(Config{}) {}
  explicit Camera(Config config);

  float OrthographicSize() const { return config.orthographicSize; }
  void SetOrthographicSize(float value) { config.orthographicSize = value; }
  Color BackgroundColor() const { return config.background; }
  void SetBackgroundColor(Color value) { config.background = value; }
  LayerMask CullingMask() const { return config.cullingMask; }
  void SetCullingMask(LayerMask value) { config.cullingMask = value; }
  int Depth() const { return config.depth; }

  /// With a target it draws there, before all cameras that draw on the screen.
  const std::optional<RenderTexture>& TargetTexture() const { return target; }
  void SetTargetTexture(std::optional<RenderTexture> value) { target = value; }

  /// Puts `overlay` on top of the stack, unless it is in it already.
  void AddToStack(Camera& overlay);
  bool HasInStack(const Camera& overlay) const;
  const std::vector<Handle<Camera>>& Stack() const { return stack; }

  /// Of the target, or else of the screen.
  Vector2Int PixelSize() const;
  float Aspect() const;
  /// What it sees, in the world.
  Rect View() const;

  /// Screen points are pixels from the bottom left.
  Affine WorldToScreen() const;
  Vector2 WorldToScreenPoint(Vector2 world) const { return WorldToScreen().Point(world); }
  Vector2 ScreenToWorldPoint(Vector2 screen) const { return WorldToScreen().Inverse().Point(screen); }

 private:
  Config config;
  std::optional<RenderTexture> target;
  std::vector<Handle<Camera>> stack;
};

}  // namespace tavrin
