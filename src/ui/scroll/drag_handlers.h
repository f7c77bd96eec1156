#pragma once

#include "engine/input/finger.h"
#include "engine/scene/object.h"
#include "ui/scroll/scroll_strategies.h"

namespace tavrin {

/// Whether the finger came down on the interface, with `area` among what is under it. `area` must catch touches.
bool StartedOn(const Finger& finger, const Object& area);

/// Follows a finger, and coasts after it. Speeds are content units a frame, and a screen pixel counts as one.
class BaseTouchDragHandler : public Tracked, public IScrollDragHandler {
 public:
  /// `drag` is the speed that it loses in a second.
  BaseTouchDragHandler(Object& parent, float maxSpeed, float drag) : parent(parent), maxSpeed(maxSpeed), drag(drag) {}

  /// For its owner to subscribe to the input.
  void FingerDown(const Finger& finger);
  const Finger& DraggingFinger() const { return draggingFinger; }
  float Velocity() const { return velocity; }

  Vector2 UpdateMovement(ScrollableDirection direction, bool& shouldSnap) override;
  /// Gives the content a push towards that child, unless a finger holds it.
  void Select(int index, const IScrollSelection& selection) override;

 protected:
  virtual float CalculateDragSlowdown(float speed) const;
  virtual float CalculateDragging(float speed, ScrollableDirection direction) const;
  virtual void CheckDraggingFinger(Finger& finger) const;
  virtual bool CalculateShouldSnap() const { return !draggingFinger; }

 private:
  Object& parent;
  Finger draggingFinger;
  float velocity = 0;
  float maxSpeed;
  float drag;
};

/// The same, for a strip without ends.
class TouchInfiniteDragHandler final : public BaseTouchDragHandler {
 public:
  using BaseTouchDragHandler::BaseTouchDragHandler;
};

}  // namespace tavrin
