#pragma once

#include <cstdint>
#include <glm/vec2.hpp>
#include <string>
#include <variant>

namespace tavrin {

/// The mouse's pointer id. Touches have ids from 0.
inline constexpr std::int64_t kMousePointer = -1;

/// The main mouse button or one touch. The mouse also moves while it is not pressed.
struct PointerEvent {
  /// A cancelled pointer is lifted without a tap or a click.
  enum class Action { Press, Move, Release, Cancel };

  Action action = Action::Move;
  /// Screen pixels from the viewport's bottom left; see `Viewport::WindowToScreen`.
  glm::vec2 position;
  std::int64_t pointer = kMousePointer;
};

/// Positive notches turn the wheel away from the player, or to the right.
struct WheelEvent {
  glm::vec2 notches;
};

/// Typed characters, in UTF-8.
struct TextEvent {
  std::string text;
};

/// The keys that edit a text, and one for developers.
enum class Key { Backspace, Enter, Escape, F2 };

/// What the player does with mouse, touch screen and keyboard.
using InputEvent = std::variant<PointerEvent, WheelEvent, TextEvent, Key>;

}  // namespace tavrin
