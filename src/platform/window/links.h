#pragma once

#include <atomic>
#include <memory>
#include <string>

namespace tavrin {

/// Hands an address to the system's opener (`xdg-open`), without a shell, and learns whether it took it. The opener
/// may go on running while a program that it started stays open; until it ends the launch is pending.
class LinkLaunch final {
 public:
  enum class State { Pending, Opened, Failed };

  explicit LinkLaunch(const std::string& url);

  State GetState() const { return *state; }

 private:
  std::shared_ptr<std::atomic<State>> state = std::make_shared<std::atomic<State>>(State::Failed);
};

}  // namespace tavrin
