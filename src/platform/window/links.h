#pragma once

#include <atomic>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <utility>

namespace tavrin {

/// An address for a phone's store app, and the web page of the same store page, which a desktop opens instead.
using StoreWebPage = std::pair<std::string, std::string>;

/// Whether it is an address for a phone's store app, which nothing on a desktop opens ("market://...").
bool IsPhoneStoreAddress(std::string_view url);

/// The address that a desktop opens for `url`: the web page of a phone store's address, from `webPages`, or empty
/// where it has none; any other address as it stands.
std::string DesktopAddress(std::string_view url, std::span<const StoreWebPage> webPages);

/// Hands an address to the system's opener (`xdg-open`), without a shell, and learns whether it took it. The opener
/// may go on running while a program that it started stays open; until it ends the launch is pending. An address
/// that the opener must not be given (a phone store's, an empty one, one that could pass for an option) fails at once.
class LinkLaunch final {
 public:
  enum class State { Pending, Opened, Failed };

  explicit LinkLaunch(const std::string& url);

  State GetState() const { return *state; }

 private:
  std::shared_ptr<std::atomic<State>> state = std::make_shared<std::atomic<State>>(State::Failed);
};

}  // namespace tavrin
