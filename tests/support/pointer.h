#pragma once

#include "engine/canvas/canvas.h"
#include "engine/input/input.h"
#include "support/run_test.h"

namespace tavrin {

/// A test with a mouse, on the default screen of 540x960. Each step runs one frame.
class PointerTest : public RunTest {
 protected:
  void Press(Vector2 point) { Step(PointerEvent{PointerEvent::Action::Press, mouse = point}); }
  void MoveTo(Vector2 point) { Step(PointerEvent{PointerEvent::Action::Move, mouse = point}); }
  void Release() { Step(PointerEvent{PointerEvent::Action::Release, mouse}); }
  void Click(Vector2 point) {
    Press(point);
    Release();
  }
  void Click(const Component& target) { Click(target.GetObject().Get<UIRect>().ScreenCenter()); }
  void Step(InputEvent event) {
    Input::Queue(std::move(event));
    Frames();
  }

 private:
  Vector2 mouse;
};

/// The same, with an empty canvas of 1080x1920.
class CanvasTest : public PointerTest {
 protected:
  Camera& camera = Object::Create("Camera").Add<Camera>();
  Canvas& canvas = AddCanvas(Object::Create("Interface"), "Canvas", {.camera = &camera});
  Object& screen = canvas.GetObject();
};

}  // namespace tavrin
