#pragma once

#include "core/game/game_state.h"
#include "core/numbers/ranges.h"
#include "core/pooling/lifecycle_interfaces.h"
#include "core/settings/game_setting.h"
#include "engine/render/camera.h"
#include "engine/time/tween.h"

namespace tavrin {

/// Slides the town's camera aside as the menu leaves the town screen, and back as it returns.
class WorldCameraMenuSlider final : public Tracked, public IReset {
 public:
  void Init(Object& moved);
  void ResetObject() override;

  void OnTransition(MenuScreen from, MenuScreen to);
  void Hide(int sideMultiplier);
  void Show(int sideMultiplier);

 private:
  Vector2 Aside(int sideMultiplier) const;
  void SlideTo(Vector2 position);

  float moveDistance = 2;
  Object* parent = nullptr;
  Tween slideTween;
  Vector2 initialPosition;
};

/// Fits the town's camera to the screen, with the ground line where the menu wants it. The camera is on a child.
class WorldCamera final : public Component, public IReset {
 public:
  struct Config {
    Camera* worldCamera = nullptr;
    /// The half-widths that need no zoom.
    Range widthRange{2.7f, 3.7f};
    Range orthoSizeRange{4.8f, 7.5f};
    Object* ground = nullptr;
    TransformGameSetting* groundReference = nullptr;
  };

  explicit WorldCamera(const Config& config) : config(config), authoredSize(config.worldCamera->OrthographicSize()) {}

  void Init();
  void ResetObject() override;

  Camera& GetCamera() const { return *config.worldCamera; }
  float HalfWidth() const { return GetCamera().OrthographicSize() * GetCamera().Aspect(); }

  void FixZoom();
  void FixPosition();
  /// The point of the town that lies under a point of the interface.
  Vector2 ChangeProjection(Vector2 point) const;

  /// It has been fitted again after its start.
  Event<> OnRefitted;

 private:
  /// Fits at once, and again when the interface has settled on the screen's size.
  Routine Refit();

  Config config;
  float authoredSize;
  WorldCameraMenuSlider menuSlider;
};

/// Keeps its only child active only near the view, so that nothing is animated where nobody looks.
class SleepOffView final : public Component {
 public:
  /// `reach` is how far the child extends to either side.
  SleepOffView(Object& sleeper, float reach) : sleeper(sleeper), reach(reach) {}

 private:
  void OnLateUpdate() override;

  Object& sleeper;
  float reach;
};

}  // namespace tavrin
