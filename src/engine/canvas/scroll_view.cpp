/*
 * Slides a content rectangle along one axis inside a clipping view. The content's own position is
 * the scroll state: Offset derives the scrolled distance from it and SetOffset writes it back, so
 * tweens, drags, the wheel and coasting all act on one value. During a drag OnLateUpdate only
 * measures the velocity; afterwards it coasts with it and pulls the content back within Limits.
 */
#include "engine/canvas/scroll_view.h"

#include "engine/canvas/canvas_system.h"
#include "engine/time/time.h"

namespace tavrin {
namespace {

/// Rates of decay, per second.
constexpr float kFriction = 2.5f;
constexpr float kBrakeBeyondEnd = 25;
constexpr float kSpring = 14;
constexpr float kVelocitySmoothing = 25;

constexpr float kRestingSpeed = 8;
constexpr float kLongestStretch = 220;
constexpr float kWheelStep = 160;

}  // namespace

float ScrollView::NormalizedPosition() const {
  const auto [least, greatest] = Limits();
  // Equal limits would divide by zero, so content that fits reports its pivot: 1 when it hangs
  // from the top.
  return least == greatest ? content->Pivot()[axis] : (Offset() - least) / (greatest - least);
}

void ScrollView::SetNormalizedPosition(float value) {
  // The limits depend on the content's size, so the canvases are updated before it is read.
  CanvasSystem::ForceUpdate();
  const auto [least, greatest] = Limits();
  SetOffset(Lerp(least, greatest, value));
  velocity = 0;
}

Tween ScrollView::ScrollTo(float value, Timing timing) {
  Tween::KillAll(*this);
  CanvasSystem::ForceUpdate();
  return Tween::To(PropertyOf<&ScrollView::NormalizedPosition, &ScrollView::SetNormalizedPosition>(*this), value,
                   std::move(timing));
}

void ScrollView::OnCreated() { GetRect().SetCatchesTouches().SetClips(); }

void ScrollView::OnLateUpdate() {
  const float seconds = Time::RealDelta();
  if (seconds <= 0) return;
  // Exponential decay gives the same result for two frames of 0.01 s as for one of 0.02 s.
  const auto decay = [seconds](float rate) { return std::exp(-rate * seconds); };

  if (dragger) {
    // The old velocity keeps a share of exp(-25 * seconds), about 0.61 at 0.02 s. Holding the
    // finger still before the release therefore lets the speed die away.
    velocity = Lerp((Offset() - lastOffset) / seconds, velocity, decay(kVelocitySmoothing));
    lastOffset = Offset();
    return;
  }
  const float offset = Offset() + velocity * seconds;
  const float beyond = offset - Clamped(offset);
  // At rest the position is not written.
  if (velocity == 0 && std::abs(beyond) < 0.01f) return;
  velocity *= decay(beyond == 0 ? kFriction : kBrakeBeyondEnd);
  if (std::abs(velocity) < kRestingSpeed) velocity = 0;
  SetOffset(Clamped(offset) + (std::abs(beyond) < 0.5f ? 0 : beyond * decay(kSpring)));
}

void ScrollView::OnDisabled() {
  // A disabled component gets no OnDragEnd, so the drag has to be dropped here.
  dragger = {};
  velocity = 0;
}

void ScrollView::OnDragBegin(const Finger& finger) {
  Tween::KillAll(*this);
  dragger = finger;
  velocity = 0;
  lastOffset = Offset();
  // Taken from where the finger came down, so the way covered before the drag began counts too.
  // With offset 30 and the finger at 50 the sum is 80; at 70 the offset becomes 10.
  grabbed = lastOffset + GetRect().ScreenToLocal(finger.StartScreenPosition())[axis];
}

void ScrollView::OnDrag(const Finger& finger) {
  if (finger != dragger) return;
  const float offset = grabbed - GetRect().ScreenToLocal(finger.ScreenPosition())[axis];
  const float beyond = offset - Clamped(offset);
  // The pull beyond an end starts at half the finger's speed and nears 220 without reaching it:
  // 440 too far shows as 110.
  SetOffset(Clamped(offset) + kLongestStretch * beyond / (std::abs(beyond) + 2 * kLongestStretch));
}

void ScrollView::OnDragEnd(const Finger& finger) {
  if (finger == dragger) dragger = {};
}

void ScrollView::OnWheel(Vector2 notches) {
  Tween::KillAll(*this);
  velocity = 0;
  SetOffset(Clamped(Offset() + kWheelStep * (axis == 1 ? notches.y : notches.x - notches.y)));
}

float ScrollView::Offset() const {
  return (GetRect().LocalRect().min - content->GetObject().LocalPosition() - content->LocalRect().min)[axis];
}

void ScrollView::SetOffset(float value) {
  Vector2 position = content->AnchoredPosition();
  // A greater offset means that the content lies further down or left, hence the minus.
  position[axis] -= value - Offset();
  content->SetAnchoredPosition(position);
}

std::pair<float, float> ScrollView::Limits() const {
  const float excess = (content->Size() - GetRect().Size())[axis];
  if (excess > 0) return {0, excess};
  // Content that fits rests where its pivot puts it.
  const float rest = excess * content->Pivot()[axis];
  // Content 200 high in a view of 300 has an excess of -100. With its pivot at the top it rests at
  // -100, where both top edges meet.
  return {rest, rest};
}

float ScrollView::Clamped(float offset) const {
  const auto [least, greatest] = Limits();
  return std::clamp(offset, least, greatest);
}

ScrollView& AddScrollView(Object& parent, std::string name, const Placement& placement) {
  Object& view = AddRect(parent, std::move(name), placement).GetObject();
  return view.Add<ScrollView>({.content = &AddRect(view, "Content", Placement::TopEdge(0).Fitted(Fit::Height))});
}

}  // namespace tavrin
