#pragma once

#include "core/pooling/lifecycle_interfaces.h"
#include "engine/scene/component.h"
#include "platform/input/input_event.h"

namespace tavrin {

/// The Escape key, as a desktop player means it: a tap on the close or back button of the topmost popup that has one
/// that a finger could reach; with none, a tap on the board's pause button. Elsewhere it does nothing.
class BackKey final : public Component, public virtual IReset {
 public:
  /// The pointer that its taps are made with, which no mouse or touch has.
  static constexpr std::int64_t kPointer = -2;

  void Init();
  void ResetObject() override;

 private:
  void Pressed(Key key);
};

}  // namespace tavrin
