#pragma once

#include <string_view>

#include "engine/input/finger.h"
#include "platform/input/input_event.h"

namespace tavrin {

/// For components that react to a finger on their object. The events go to the nearest object, from the topmost hit
/// upwards, that has an enabled handler, and there to every handler. An object is selected from a press on it until a
/// press elsewhere.
class IPointerHandler {
 public:
  virtual void OnPointerEnter() {}
  virtual void OnPointerExit() {}
  virtual void OnSelect() {}
  virtual void OnDeselect() {}
  virtual void OnPointerDown() {}
  /// Also when the press turns into a drag or is cancelled.
  virtual void OnPointerUp() {}
  /// Released on the object that it pressed, while the groups above let it be interactable.
  virtual void OnPointerClick() {}

 protected:
  ~IPointerHandler() = default;
};

/// For components that take a finger once it moves, away from whatever it pressed inside them.
class IDragHandler {
 public:
  virtual void OnDragBegin(const Finger& finger) = 0;
  virtual void OnDrag(const Finger& finger) = 0;
  virtual void OnDragEnd(const Finger& finger) = 0;
  virtual void OnWheel(Vector2 notches) = 0;

 protected:
  ~IDragHandler() = default;
};

/// For components that take the keyboard while their object is selected.
class ITextHandler {
 public:
  virtual void OnText(std::string_view typed) = 0;
  virtual void OnKey(Key key) = 0;

 protected:
  ~ITextHandler() = default;
};

}  // namespace tavrin
