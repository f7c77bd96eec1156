#pragma once

#include <exception>
#include <string>
#include <string_view>
#include <vector>

namespace tavrin {

/// The engine's log, on standard error. It also works outside a run.
class Console final {
 public:
  static void Log(std::string_view message);
  static void Warning(std::string_view message);
  static void Error(std::string_view message);
  static void Exception(const std::exception& exception);
  static void Exception(const std::exception_ptr& exception);

  /// The errors and exceptions of this run, oldest first. Past the first thousand they are only printed.
  static const std::vector<std::string>& Errors();
  /// Returns them and forgets them.
  static std::vector<std::string> TakeErrors();
};

/// Calls `callback`. An exception ends only that call, and is logged. Returns whether it ran to its end.
template <class F>
bool Guarded(F&& callback) {
  try {
    callback();
    return true;
  } catch (...) {
    Console::Exception(std::current_exception());
    return false;
  }
}

}  // namespace tavrin
