#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "engine/input/finger.h"
#include "engine/run/event.h"
#include "platform/input/input_event.h"

namespace tavrin {

/// The user interface as the input sees it. It hears of every finger before the game's listeners do.
class IInputSurface {
 public:
  /// Returns whether the finger came down on the interface.
  virtual bool Press(const Finger& finger) = 0;
  virtual void Move(const Finger& finger) = 0;
  virtual void Release(const Finger& finger, bool cancelled) = 0;
  virtual void Hover(Vector2 screenPoint) = 0;
  virtual void TurnWheel(Vector2 screenPoint, Vector2 notches) = 0;
  virtual void Type(std::string_view text) = 0;
  virtual void PressKey(Key key) = 0;
  virtual bool WantsText() const = 0;

 protected:
  ~IInputSurface() = default;
};

/// Turns the host's events into fingers. They are queued between frames and handled, in order, in the input phase.
class Input final : public Tracked {
 public:
  Input();

  static Event<Finger>& OnFingerDown();
  static Event<Finger>& OnFingerUp();
  /// After `OnFingerUp`, for a finger that was neither held nor swiped.
  static Event<Finger>& OnFingerTap();
  static Event<Finger>& OnFingerSwipe();
  /// Once, when a finger has been down for longer than a tap lasts.
  static Event<Finger>& OnFingerHeld();
  static Event<Key>& OnKeyDown();

  /// Those that are down, and those released in this frame; oldest first.
  static std::span<const Finger> Fingers();

  static void Queue(InputEvent event);
  /// Lifts every finger without a tap or a click. For a window that loses focus, and so may never see their release.
  static void CancelFingers();
  /// Whether a text field is being edited.
  static bool WantsText();

  static void SetSurface(Handle<IInputSurface> surface);

 private:
  void Update();
  void Apply(const PointerEvent& event);
  void Apply(const WheelEvent& event);
  void Apply(const TextEvent& event);
  void Apply(Key key);
  Finger FindActive(std::int64_t pointer) const;
  void Press(std::int64_t pointer, Vector2 point);
  void Release(const Finger& finger, bool cancelled);
  static void Raise(Event<Finger>& event, const Finger& finger);

  std::vector<InputEvent> queued;
  std::vector<InputEvent> applying;
  std::vector<Finger> fingers;
  Handle<IInputSurface> surface;
  Vector2 mousePoint;
  Event<Finger> down, up, tap, swipe, held;
  Event<Key> keyDown;
};

}  // namespace tavrin
