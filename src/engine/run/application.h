#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "engine/run/event.h"

namespace tavrin {

/// What the game may ask of the program that hosts it: the player's window or the driver.
class Application final {
 public:
  static constexpr std::string_view kIdentifier = "com.brisvane.tavrin";

  static std::string_view Version();
  static const std::filesystem::path& DataFolder();

  /// Asks for an ordinary quit after this frame.
  static void Quit();
  static bool IsQuitRequested();

  /// The most frames a second that the host should run.
  static int TargetFrameRate();
  static void SetTargetFrameRate(int framesPerSecond);

  /// Asks the host to open an address outside the game. An empty one is ignored.
  static void OpenUrl(const std::string& url);
  static Event<std::string>& UrlOpened();

 private:
  bool quitRequested = false;
  int targetFrameRate = 60;
  Event<std::string> urlOpened;
};

}  // namespace tavrin
