#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/run/event.h"
#include "engine/time/task.h"
#include "platform/files/folder.h"

namespace tavrin {

/// What the game may ask of the program that hosts it: the player's window or the driver.
class Application final {
 public:
  static constexpr std::string_view kIdentifier = "com.brisvane.tavrin";

  static std::string_view Version();
  static const std::filesystem::path& DataFolder();
  /// The data folder, held by its descriptor from its first use on: every file of the game's in it is opened through
  /// this. What it sets aside to go on is logged.
  static const Folder& Data();

  /// Asks for an ordinary quit after this frame.
  static void Quit();
  static bool IsQuitRequested();

  /// The most frames a second that the host should run.
  static int TargetFrameRate();
  static void SetTargetFrameRate(int framesPerSecond);

  /// Asks the host to open an address outside the game, and answers whether something on the system took it. An
  /// empty one is ignored, and gives false.
  static Task<bool> OpenUrl(std::string url);
  /// Each address that the game asked to have opened.
  static Event<std::string>& UrlOpened();
  /// How the host opens an address. Without one nothing is opened.
  using LinkOpener = std::function<Task<bool>(std::string)>;
  static void SetLinkOpener(LinkOpener opener);

 private:
  bool quitRequested = false;
  int targetFrameRate = 60;
  Event<std::string> urlOpened;
  LinkOpener linkOpener;
  std::optional<Folder> data;
};

}  // namespace tavrin
