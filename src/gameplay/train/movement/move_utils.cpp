/*
 * Moves objects along pieces of way by a given distance instead of by time. A piece places the
 * object, adds up how far it has come and hands back the distance it could not use, which a
 * sequence feeds to its next piece in the same call. A delay counts time and hands back nothing.
 */
#include "gameplay/train/movement/move_utils.h"

#include "engine/time/time.h"

namespace tavrin::MoveUtils {

float CalculateBezierLength(int numSegments, const CubicBeizerPoint& curve) {
  const auto pointAt = [&](int i) {
    return CubicBezier::Calculate(curve, static_cast<float>(i) / static_cast<float>(numSegments));
  };
  float length = 0;
  for (int i = 0; i < numSegments; ++i) length += glm::distance(pointAt(i), pointAt(i + 1));
  return length;
}

TweenResult PathTween::Update(Object& transform, float distance) {
  // Also keeps the division below from a length of 0.
  if (!(length > 0)) return {true, distance};
  const float left = length - travelled;
  const bool completed = distance >= left;
  travelled = completed ? length : travelled + distance;
  transform.SetPosition(PointAt(travelled / length));
  return {completed, completed ? distance - left : 0};
}

TweenResult DelayTween::Update(Object&, float) {
  elapsed += Time::Delta();
  return {elapsed >= duration, 0};
}

void Sequence::AppendTweens(const Sequence& sequence) {
  tweenList.insert(tweenList.end(), sequence.tweenList.begin(), sequence.tweenList.end());
}

TweenResult Sequence::Update(Object& transform, float distance) {
  if (index >= tweenList.size()) return {true, 0};
  // Runs at least once, even for a distance of 0, so a delay still counts while the engine stands.
  // With 0.1 left in a piece and a distance of 0.3, the next piece gets 0.2 at once.
  do {
    const TweenResult result = tweenList[index]->Update(transform, distance);
    if (!result.completed) return result;
    distance = result.extra;
    OnStepCompleted.Dispatch(static_cast<int>(index++));
  } while (distance > 0 && index < tweenList.size());

  if (index < tweenList.size()) return {};
  if (!loop) {
    OnCompleted.Dispatch();
    return {true, distance};
  }
  OnLoopCompleted.Dispatch();
  Reset();
  return {};
}

void Sequence::Reset() {
  index = 0;
  for (const auto& tween : tweenList) tween->Reset();
}

}  // namespace tavrin::MoveUtils
