#pragma once

#include "core/animation/tween_param_set.h"
#include "engine/time/tween.h"
#include "town/areas/area.h"
#include "town/scene/world_input_handler.h"

namespace tavrin {

class TextField;
class TextLabel;

/// Moves the strip of areas sideways: with a finger, coasting after it, or in a jump to some point.
class WorldScroller final : public Component, public IReset, public IInputReciever {
 public:
  /// Speeds are world units a frame.
  struct Config {
    Object* scroll = nullptr;
    float scrollFactor = 1;
    /// The speed that a coast loses in a second.
    float scrollDamping = 1;
    float scrollMaxSpeed = 1;
    TweenParamSet scrollTweenParam{1.2f, Ease::InOutCubic};
    /// How far the outer edges of the reachable areas can be brought: their x from the centre of the view.
    float leftLimitOffset = 0;
    float rightLimitOffset = 0;
  };

  explicit WorldScroller(const Config& config) : config(config) {}

  void Init(const AreaList& areaList);
  void ResetObject() override;

  void OnFingerDown(const Finger& touching) override;
  bool AllowMultiTap() const override { return true; }
  int Order() const override { return 0; }

  bool IsMoving() const { return finger || touchScrollVelocity.x != 0; }
  Vector2 CurrentSpeed() const { return touchScrollVelocity; }
  /// The bounds of the content's local x.
  float MinLimit() const;
  float MaxLimit() const;

  void MoveScroll(float dx);
  /// These bring `target` to the centre of the view, as far as the limits allow.
  Tween ScrollTo(const Object& target);
  void QuickScrollTo(const Object& target);

  /// After each move, with the distance that the content really went.
  Event<Vector2> Dragging;
  /// The content starts or stops moving.
  Event<bool> DragChanged;

 private:
  friend class WorldScrollValueUpdater;

  void OnUpdate() override;
  void UpdateVelocity();
  void UpdateLastArea();
  float Limited(float x) const;
  /// Ends whatever moves the content, and gives the way that it has to go.
  float PrepareJump(const Object& target);

  Config config;
  /// Null until `Init`.
  const AreaList* areas = nullptr;
  /// The right-most area that may be seen.
  const IArea* lastArea = nullptr;
  /// It is down, but may still be a tap.
  Finger possibleFinger;
  Finger finger;
  Vector2 touchScrollVelocity;
  bool hasMoved = false;
  bool isMovingLastFrame = false;
  Tween scrollTween;
};

/// A developer's panel that tunes the scroller while the game runs. It must be enabled before the town starts.
class WorldScrollValueUpdater final : public Component {
 public:
  struct Config {
    TextField* scrollField = nullptr;
    TextField* dampingField = nullptr;
    TextField* maxSpeedField = nullptr;
    TextLabel* currentSpeedLabel = nullptr;
  };

  explicit WorldScrollValueUpdater(const Config& config) : config(config) {}

  void Init();

 private:
  void OnEnabled() override;
  void OnDisabled() override;
  void OnUpdate() override;
  void Bind(TextField& field, float& value);

  Config config;
};

}  // namespace tavrin
