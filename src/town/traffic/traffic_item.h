#pragma once

#include "core/numbers/ranges.h"
#include "town/scene/world_input_handler.h"

namespace tavrin {

class Animator;
class SpriteRendererGroup;

/// One trip, in world units and seconds.
struct MoveParam {
  enum class Direction { Right, Left };

  Range speed;
  float distance = 0;
  Direction direction = Direction::Right;

  Vector2 DirectionVector() const { return {direction == Direction::Right ? 1 : -1, 0}; }
};

/// Carries its object through one trip, at a speed drawn for it.
class MoveBehaviour final : public Component, public IReset {
 public:
  /// `fader`, if there is one, fades in as the trip begins and out as it ends.
  explicit MoveBehaviour(SpriteRendererGroup* fader = nullptr) : fader(fader) {}

  void Init(const MoveParam& param);
  void ResetObject() override;

  Event<> OnFinished;

 private:
  void OnFixedStep() override;
  void Fade() const;

  SpriteRendererGroup* fader;
  float time = 0;
  float speed = 0;
  float totalTime = 0;
  Vector2 moveDir;
};

class TapBehaviour final : public Component, public IReset, public IInputReciever {
 public:
  explicit TapBehaviour(Animator& animator) : animator(animator) {}

  void Init() { SetTappable(true); }
  void ResetObject() override { SetTappable(false); }
  void OnFingerDown(const Finger& finger) override;

 private:
  void SetTappable(bool value);

  Animator& animator;
  bool isActive = false;
};

/// Something that passes through the town, and goes back to its pool at the end of its trip.
class TrafficItem final : public Component, public IReset, public IPooledObject {
 public:
  /// Both are optional.
  struct Config {
    MoveBehaviour* moveBehaviour = nullptr;
    TapBehaviour* tapBehaviour = nullptr;
  };

  explicit TrafficItem(const Config& config) : config(config) {}

  void Init(const MoveParam& param);
  void ResetObject() override;
  void RegisterForDespawn() override {}
  void DespawnObject() override;

 private:
  Config config;
};

}  // namespace tavrin
