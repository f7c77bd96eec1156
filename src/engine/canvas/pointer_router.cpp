/*
 * Turns finger, wheel and keyboard input into hook calls on the components of canvas objects. A
 * pointer event finds its target by walking up from the topmost raycast hit, while typing goes to
 * the selected object; Send then calls the enabled handlers of that one object. Press stores a
 * grip for a finger that lands on the interface, and Move and Release ignore a finger without one.
 * The hovered and the selected object are shared by all fingers.
 */
#include "engine/canvas/pointer_router.h"

#include "engine/canvas/canvas.h"
#include "engine/canvas/canvas_system.h"
#include "engine/run/console.h"

namespace tavrin {
namespace {

/// In the scaled pixels of a finger.
constexpr float kDragDistance = 10;

// The handler interfaces do not derive from Component, so the cast goes sideways at run time. A
// disabled component counts as having no handler.
template <class Handler>
Handler* AsEnabled(Component& component) {
  return component.IsActiveAndEnabled() ? dynamic_cast<Handler*>(&component) : nullptr;
}

template <class Handler>
bool Handles(const Object& object) {
  return std::ranges::any_of(object.Components(), [](const auto& each) { return AsEnabled<Handler>(*each); });
}

bool IsInteractable(const Object& object) { return CanvasState::At(object).interactable; }

/// The nearest object with such a handler from the topmost hit upwards, if it is interactable.
template <class Handler>
Object* HandlerAt(Vector2 screenPoint) {
  const auto hits = CanvasSystem::Raycast(screenPoint);
  Object* object = hits.empty() ? nullptr : hits.front();
  while (object && !Handles<Handler>(*object)) object = object->Parent();
  // A handler that is not interactable ends the search with null. Nothing behind or above it gets
  // the event instead.
  return object && IsInteractable(*object) ? object : nullptr;
}

template <class Handler, class... Parameters, class... Args>
void Send(Object* object, void (Handler::*hook)(Parameters...), const Args&... args) {
  // The index and the freshly read size keep the loop valid when a hook adds components. A null
  // object gets nothing, so callers pass lookups on unchecked.
  for (std::size_t i = 0; object && i < object->Components().size(); ++i) {
    if (Handler* handler = AsEnabled<Handler>(*object->Components()[i])) Guarded([&] { (handler->*hook)(args...); });
  }
}

}  // namespace

Object* PointerRouter::ClickTargetAt(Vector2 screenPoint) { return HandlerAt<IPointerHandler>(screenPoint); }

void PointerRouter::Select(Object* object) {
  // Stored before the hooks run, so that a hook which asks for the selection already meets the new
  // one.
  Object* previous = std::exchange(selected, object).Get();
  if (previous == object) return;
  Send(previous, &IPointerHandler::OnDeselect);
  Send(object, &IPointerHandler::OnSelect);
}

bool PointerRouter::Press(const Finger& finger) {
  const Vector2 point = finger.ScreenPosition();
  const bool isOverInterface = !CanvasSystem::Raycast(point).empty();
  Object* pressed = ClickTargetAt(point);
  // A bare panel also gets a grip, with null targets, and still claims the press.
  if (isOverInterface) grips.push_back({finger, pressed, HandlerAt<IDragHandler>(point)});

  SetHovered(pressed);
  // A press that finds no handler passes null and so clears the selection.
  Select(pressed);
  Send(pressed, &IPointerHandler::OnPointerDown);
  return isOverInterface;
}

void PointerRouter::Move(const Finger& finger) {
  const auto grip = std::ranges::find(grips, finger, &Grip::finger);
  if (grip == grips.end()) return;

  if (!grip->dragging && grip->draggable && glm::length(finger.SwipeScaledDelta()) >= kDragDistance) {
    grip->dragging = true;
    // Clearing the pressed object here is what keeps Release from sending it a second up or a
    // click after a drag.
    Send(std::exchange(grip->pressed, nullptr).Get(), &IPointerHandler::OnPointerUp);
    Send(grip->draggable.Get(), &IDragHandler::OnDragBegin, finger);
  }
  if (grip->dragging) Send(grip->draggable.Get(), &IDragHandler::OnDrag, finger);
  SetHovered(grip->dragging ? nullptr : ClickTargetAt(finger.ScreenPosition()));
}

void PointerRouter::Release(const Finger& finger, bool cancelled) {
  const auto found = std::ranges::find(grips, finger, &Grip::finger);
  if (found == grips.end()) return;
  // Copied and erased first, so the hooks below run with the finger already forgotten.
  const Grip grip = *found;
  grips.erase(found);

  if (grip.dragging) Send(grip.draggable.Get(), &IDragHandler::OnDragEnd, finger);
  Object* pressed = grip.pressed.Get();
  Send(pressed, &IPointerHandler::OnPointerUp);
  // After a drag both sides may be null; Send then does nothing.
  if (!cancelled && ClickTargetAt(finger.ScreenPosition()) == pressed) Send(pressed, &IPointerHandler::OnPointerClick);
  SetHovered(nullptr);
}

void PointerRouter::Hover(Vector2 screenPoint) { SetHovered(ClickTargetAt(screenPoint)); }

void PointerRouter::TurnWheel(Vector2 screenPoint, Vector2 notches) {
  Send(HandlerAt<IDragHandler>(screenPoint), &IDragHandler::OnWheel, notches);
}

void PointerRouter::Type(std::string_view text) { Send(Typist(), &ITextHandler::OnText, text); }

void PointerRouter::PressKey(Key key) { Send(Typist(), &ITextHandler::OnKey, key); }

bool PointerRouter::WantsText() const { return Typist() != nullptr; }

void PointerRouter::SetHovered(Object* object) {
  Object* previous = std::exchange(hovered, object).Get();
  if (previous == object) return;
  Send(previous, &IPointerHandler::OnPointerExit);
  Send(object, &IPointerHandler::OnPointerEnter);
}

// Checked anew for each text and key, so a selected field that gets disabled stops receiving them
// at once.
Object* PointerRouter::Typist() const {
  return selected && Handles<ITextHandler>(*selected) && IsInteractable(*selected) ? selected.Get() : nullptr;
}

}  // namespace tavrin
