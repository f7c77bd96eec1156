#pragma once

#include <vector>

#include "engine/canvas/pointer_handler.h"
#include "engine/input/input.h"
#include "engine/scene/object.h"

namespace tavrin {

/// Hands fingers, the wheel and the keyboard to the handlers on the canvases.
class PointerRouter final : public Tracked, public IInputSurface {
 public:
  /// The object that a press and release at that screen point would click, or null.
  static Object* ClickTargetAt(Vector2 screenPoint);

  /// Moves the selection; with null nothing is selected.
  void Select(Object* object);

  bool Press(const Finger& finger) override;
  void Move(const Finger& finger) override;
  void Release(const Finger& finger, bool cancelled) override;
  void Hover(Vector2 screenPoint) override;
  void TurnWheel(Vector2 screenPoint, Vector2 notches) override;
  void Type(std::string_view text) override;
  void PressKey(Key key) override;
  bool WantsText() const override;

 private:
  /// A finger that came down on the interface.
  struct Grip {
    Finger finger;
    Handle<Object> pressed;
    Handle<Object> draggable;
    bool dragging = false;
  };

  void SetHovered(Object* object);
  Object* Typist() const;

  std::vector<Grip> grips;
  Handle<Object> hovered;
  Handle<Object> selected;
};

}  // namespace tavrin
