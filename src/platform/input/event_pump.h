#pragma once

#include <optional>
#include <variant>

#include "platform/input/input_event.h"

namespace tavrin {

/// What happens to the window as a whole.
enum class WindowEvent { FocusGained, FocusLost, Minimized, Restored, Quit };

using HostEvent = std::variant<InputEvent, WindowEvent>;

/// The system's next event that matters to the game, or none when its queue is empty. Needs an open window, whose size
/// in pixels is `windowPixels`.
std::optional<HostEvent> PollHostEvent(glm::ivec2 windowPixels);

/// Turns the system's text entry on or off: its input method, or the keyboard on a touch screen.
void SetTextEntry(bool wanted);

}  // namespace tavrin
