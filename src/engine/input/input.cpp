/*
 * Turns queued host events into fingers and raises their events. `Queue` only stores; in the input
 * phase `Update` ages the fingers, applies the stored events in order and then looks for held
 * ones. A pointer event finds its finger by pointer number or makes one, and the surface hears of
 * it before the listeners do. Wheel, text and key events go to the surface, and keys then to
 * listeners as well. Copies of a finger share one touch, so a change made here shows in each copy.
 */
#include "engine/input/input.h"

#include "engine/math/rect.h"
#include "engine/render/screen.h"
#include "engine/run/console.h"
#include "engine/run/run.h"
#include "engine/time/time.h"

namespace tavrin {
namespace {

// On a screen 1080 wide the scale is 540 / 1080 = 0.5, so a swipe there has to cover 100 real
// pixels to reach 50.
constexpr float kScaledScreenWidth = 540;

}  // namespace

Input::Input() { Run::On(Phase::Input).AddListener(this, &Input::Update); }

Event<Finger>& Input::OnFingerDown() { return PerRun<Input>().down; }
Event<Finger>& Input::OnFingerUp() { return PerRun<Input>().up; }
Event<Finger>& Input::OnFingerTap() { return PerRun<Input>().tap; }
Event<Finger>& Input::OnFingerSwipe() { return PerRun<Input>().swipe; }
Event<Finger>& Input::OnFingerHeld() { return PerRun<Input>().held; }
Event<Key>& Input::OnKeyDown() { return PerRun<Input>().keyDown; }

std::span<const Finger> Input::Fingers() { return PerRun<Input>().fingers; }

void Input::Queue(InputEvent event) { PerRun<Input>().queued.push_back(std::move(event)); }

void Input::CancelFingers() {
  Input& input = PerRun<Input>();
  const auto cancel = [](std::int64_t pointer) { Queue(PointerEvent{PointerEvent::Action::Cancel, {}, pointer}); };
  // Each cancel is appended to this same vector and may move its elements, hence the index and the
  // count taken beforehand.
  for (std::size_t i = 0, count = input.queued.size(); i < count; ++i) {
    const auto* event = std::get_if<PointerEvent>(&input.queued[i]);
    // A press still waiting has no finger yet. Its cancel lands behind it in the queue, so the
    // finger is made and then lifted.
    if (event && event->action == PointerEvent::Action::Press) cancel(event->pointer);
  }
  // For a finger that is already up the cancel finds no active match and does nothing.
  for (const Finger& finger : input.fingers) cancel(finger.touch->pointer);
}

bool Input::WantsText() {
  const Input& input = PerRun<Input>();
  return input.surface && input.surface->WantsText();
}

void Input::SetSurface(Handle<IInputSurface> surface) { PerRun<Input>().surface = surface; }

void Input::Update() {
  // Done before the events are applied, so that `ScreenDelta` covers all the moves of this frame
  // together.
  for (const Finger& finger : fingers) finger.touch->last = finger.touch->position;
  // A released finger stays listed until the update after its release, which gives the game one
  // frame to see it.
  std::erase_if(fingers, [](const Finger& finger) { return finger.IsUp(); });

  // What listeners queue while these events are applied goes to the other vector and waits for the
  // next update, so the loop below runs over a vector that does not change.
  applying.swap(queued);
  for (const InputEvent& event : applying) {
    Guarded([&] { std::visit([this](const auto& alternative) { Apply(alternative); }, event); });
  }
  applying.clear();

  for (const Finger& finger : fingers) {
    const bool isLong = finger.IsActive() && Time::RealNow() - finger.touch->pressedAt > Finger::kTapSeconds;
    // The exchange sets the flag and tells whether it was set before, so the event is raised once
    // for a touch. The flag also rules out a tap or swipe in `Release`.
    if (isLong && !std::exchange(finger.touch->held, true)) Raise(held, finger);
  }
}

void Input::Apply(const PointerEvent& event) {
  using Action = PointerEvent::Action;
  const Finger finger = FindActive(event.pointer);
  // A second press means that the release of the first was lost.
  if (finger && (event.action == Action::Cancel || event.action == Action::Press)) Release(finger, true);
  // A cancel carries no position. Going on would move `mousePoint` to the origin.
  if (event.action == Action::Cancel) return;

  const Vector2 point = event.position;
  // Kept even with no button down, because wheel events bring no position of their own.
  if (event.pointer == kMousePointer) mousePoint = point;
  if (event.action == Action::Press) {
    Press(event.pointer, point);
  } else if (finger) {
    // The new position is stored whether or not there is a surface. A release that also moves is
    // told as a move first, then as a release.
    if (std::exchange(finger.touch->position, point) != point && surface) surface->Move(finger);
    if (event.action == Action::Release) Release(finger, false);
  } else if (surface && event.pointer == kMousePointer) {
    surface->Hover(point);
  }
}

void Input::Apply(const WheelEvent& event) {
  if (surface) surface->TurnWheel(mousePoint, event.notches);
}

void Input::Apply(const TextEvent& event) {
  if (surface) surface->Type(event.text);
}

void Input::Apply(Key key) {
  if (surface) surface->PressKey(key);
  Guarded([&] { keyDown.Dispatch(key); });
}

Finger Input::FindActive(std::int64_t pointer) const {
  for (const Finger& finger : fingers) {
    // The activity counts too: a pointer lifted and pressed again within one frame has its old
    // finger still in the list.
    if (finger.IsActive() && finger.touch->pointer == pointer) return finger;
  }
  return {};
}

void Input::Press(std::int64_t pointer, Vector2 point) {
  // The bars around the viewport are no part of the screen.
  const Vector2 screen(Screen::Size());
  // A press out here makes no finger, so its later moves and release find none. A screen without
  // width contains no point, which also keeps zero out of the division below.
  if (!Rect{{}, screen}.Contains(point)) return;

  Finger finger;
  finger.touch = std::make_shared<Finger::Touch>(Finger::Touch{.pointer = pointer,
                                                               .start = point,
                                                               .last = point,
                                                               .position = point,
                                                               .pressedAt = Time::RealNow(),
                                                               .scale = kScaledScreenWidth / screen.x,
                                                               .active = true});
  fingers.push_back(finger);
  // Set before `down` is raised, so that its listeners can already ask `StartedOverUI`.
  finger.touch->startedOverUI = surface && surface->Press(finger);
  Raise(down, finger);
}

void Input::Release(const Finger& finger, bool cancelled) {
  const bool isQuick = !cancelled && !finger.touch->held;
  // The touch is brought to its final state first; the surface and all listeners then see a finger
  // that is up and know whether it swiped.
  finger.touch->active = false;
  finger.touch->swipe = isQuick && glm::length(finger.SwipeScaledDelta()) >= Finger::kSwipeDistance;

  if (surface) surface->Release(finger, cancelled);
  Raise(up, finger);
  // A held or cancelled finger ends with `up` alone. Otherwise one of the two follows: with a
  // scale of 0.5, 99 pixels make a tap and 100 a swipe.
  if (isQuick) Raise(finger.IsSwipe() ? swipe : tap, finger);
}

void Input::Raise(Event<Finger>& event, const Finger& finger) {
  Guarded([&] { event.Dispatch(finger); });
}

}  // namespace tavrin
