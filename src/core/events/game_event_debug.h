#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tavrin {

/// For hunting down who listens to a game event: holds a description of its listeners, and prints such descriptions.
struct GameEventDebug {
  struct Listener {
    std::string method;
    std::string receiver;
  };

  bool enabled = false;
  std::vector<Listener> listeners;

  const std::vector<Listener>& GetListerners() const { return listeners; }
  void UpdateListenerDelegate(std::vector<Listener> current) { listeners = std::move(current); }

  static void Log(std::string_view eventName, std::string_view message);
  /// Prints nothing for an empty list.
  static void PrintListeners(std::string_view eventName, const std::vector<Listener>& listeners);
  static std::string FormatListerner(const Listener& listener);
};

}  // namespace tavrin
