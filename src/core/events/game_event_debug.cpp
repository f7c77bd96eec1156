/*
 * Formats messages and listener descriptions for game events and sends them to the console, a
 * whole listener list as one entry.
 */
#include "core/events/game_event_debug.h"

#include <fmt/format.h>

#include "engine/run/console.h"

namespace tavrin {

void GameEventDebug::Log(std::string_view eventName, std::string_view message) {
  // The dollar sign is literal text: event "Won" with message "raised" prints "[GameEvent]:
  // ($Won):: raised".
  Console::Log(fmt::format("[GameEvent]: (${}):: {}", eventName, message));
}

void GameEventDebug::PrintListeners(std::string_view eventName, const std::vector<Listener>& listeners) {
  if (listeners.empty()) return;
  std::string text = fmt::format("Listeners for {}\n", eventName);
  for (const Listener& listener : listeners) text += FormatListerner(listener);
  Console::Log(text);
}

std::string GameEventDebug::FormatListerner(const Listener& listener) {
  return fmt::format(" >> {} | {}", listener.method, listener.receiver);
}

}  // namespace tavrin
