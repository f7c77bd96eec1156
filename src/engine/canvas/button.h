#pragma once

#include "engine/canvas/pointer_handler.h"
#include "engine/canvas/ui_rect.h"
#include "engine/run/event.h"

namespace tavrin {

/// Makes its rectangle clickable. It has no look of its own: whoever builds it follows `OnStateChanged`.
class Button final : public RectComponent, public IPointerHandler {
 public:
  enum class State { Normal, Pressed, Disabled };

  Event<>& OnClick() { return clicked; }
  Event<State>& OnStateChanged() { return stateChanged; }

  /// A group above it may take its input too, but that does not make it look disabled.
  bool IsInteractable() const { return interactable; }
  void SetInteractable(bool value);
  State GetState() const;

 private:
  void OnCreated() override { GetRect().SetCatchesTouches(); }
  void OnDisabled() override { Change(down, false); }
  void OnPointerEnter() override { Change(inside, true); }
  void OnPointerExit() override { Change(inside, false); }
  void OnPointerDown() override { Change(down, true); }
  void OnPointerUp() override { Change(down, false); }
  void OnPointerClick() override;

  void Change(bool& flag, bool value);

  Event<> clicked;
  Event<State> stateChanged;
  bool interactable = true;
  bool down = false;
  bool inside = false;
};

}  // namespace tavrin
