#pragma once

#include <memory>
#include <vector>

#include "core/animation/bezier.h"
#include "engine/run/event.h"
#include "engine/scene/object.h"

/// Movement that is driven by distance and not by time, so that the parts of a train keep their gaps at any speed.
namespace tavrin::MoveUtils {

struct TweenResult {
  bool completed = false;
  /// The part of the given distance that was not used.
  float extra = 0;
};

class ITween {
 public:
  virtual ~ITween() = default;
  /// Moves `transform` on by `distance`.
  virtual TweenResult Update(Object& transform, float distance) = 0;
  virtual void Reset() = 0;
};

/// The length of the line through `numSegments` + 1 evenly timed points of the curve.
float CalculateBezierLength(int numSegments, const CubicBeizerPoint& curve);

/// A piece of way of a known length.
class PathTween : public ITween {
 public:
  TweenResult Update(Object& transform, float distance) final;
  void Reset() final { travelled = 0; }

 protected:
  explicit PathTween(float length) : length(length) {}

 private:
  virtual Vector2 PointAt(float fraction) const = 0;

  float length;
  float travelled = 0;
};

class PositionTween final : public PathTween {
 public:
  PositionTween(Vector2 startPosition, Vector2 endPosition)
      : PathTween(glm::distance(startPosition, endPosition)), startPosition(startPosition), endPosition(endPosition) {}

 private:
  Vector2 PointAt(float fraction) const override { return Lerp(startPosition, endPosition, fraction); }

  Vector2 startPosition;
  Vector2 endPosition;
};

class BeizerCurveTween final : public PathTween {
 public:
  explicit BeizerCurveTween(const CubicBeizerPoint& curve)
      : PathTween(CalculateBezierLength(10, curve)), curve(curve) {}

 private:
  Vector2 PointAt(float fraction) const override { return CubicBezier::Calculate(curve, fraction); }

  CubicBeizerPoint curve;
};

/// Stands still for some seconds, and swallows the distance meanwhile.
class DelayTween final : public ITween {
 public:
  explicit DelayTween(float duration) : duration(duration) {}
  TweenResult Update(Object& transform, float distance) override;
  void Reset() override { elapsed = 0; }

 private:
  float duration;
  float elapsed = 0;
};

/// Runs its pieces in order, and carries what one leaves of a distance on to the next.
class Sequence final : public ITween {
 public:
  template <std::derived_from<ITween> T>
  void Append(T tween) {
    tweenList.push_back(std::make_shared<T>(std::move(tween)));
  }
  void Append(std::shared_ptr<Sequence> sequence) { tweenList.push_back(std::move(sequence)); }
  /// Shares the other's pieces.
  void AppendTweens(const Sequence& sequence);
  void SetLoop(bool value) { loop = value; }

  /// Completed only once the last piece is; a looping sequence never is.
  TweenResult Update(Object& transform, float distance) override;
  void Reset() override;

  Event<> OnCompleted;
  Event<> OnLoopCompleted;
  /// With the index of the piece.
  Event<int> OnStepCompleted;

 private:
  std::vector<std::shared_ptr<ITween>> tweenList;
  std::size_t index = 0;
  bool loop = false;
};

}  // namespace tavrin::MoveUtils
