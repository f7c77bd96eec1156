#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>

#include "core/popups/popup_screen.h"
#include "core/settings/setting_registry.h"
#include "core/signals/application_signals.h"
#include "drive/commands.h"
#include "engine/audio/audio.h"
#include "engine/canvas/canvas_system.h"
#include "engine/run/console.h"
#include "engine/scene/scenes.h"
#include "platform/files/folders.h"

namespace tavrin {

/// The first object under `root`, itself included, that `match` accepts, in the order of the hierarchy.
inline const Object* FindUnder(const Object& root, const std::function<bool(const Object&)>& match) {
  if (match(root)) return &root;
  for (int i = 0; i < root.ChildCount(); ++i) {
    if (const Object* found = FindUnder(root.Child(i), match)) return found;
  }
  return nullptr;
}

/// A test of the whole game in the driver, on a fresh data folder. It fails if an error is logged that it did not take.
/// Steps that cannot be done throw, which ends the test with what was on the screen.
class GameTest : public testing::Test {
 protected:
  ~GameTest() override { Quit(); }

  /// Starts the program, quitting the one that runs. The data folder stays and the wall clock goes on.
  void Launch() {
    Quit();
    driver.emplace(options);
  }
  /// The same, and on through the splash screen to the town. A new player's story is put aside.
  void LaunchPastSplash() {
    LaunchAsPlayer();
    if (!IsShowing(PopupScreen::StoryComicStrip)) return;
    QuickHide(PopupScreen::StoryComicStrip);
    Signal::Get<GameStateSignal>().Dispatch(GameState::InMenu);
    driver->Frame();
  }

  /// Through the splash screen, to whatever the game shows next.
  void LaunchAsPlayer() {
    Launch();
    Await("the splash screen's button", [this] { return !driver->Buttons().empty(); });
    Click(driver->Buttons().back().name);
    Await("the loading scene to go", [] { return !Scenes::IsLoaded("Loading"); });
  }
  void Quit() {
    if (!driver) return;
    EXPECT_THAT(Console::Errors(), testing::IsEmpty());
    options.now = driver->Now();
    driver.reset();
  }

  void Wait(double seconds) { driver->Wait(seconds); }
  /// Runs frames until `condition` holds.
  void Await(const std::string& what, const std::function<bool()>& condition, double seconds = 20) {
    for (double waited = 0; !condition(); waited += 0.05) {
      if (waited > seconds) throw std::runtime_error("Waited in vain for " + what + ": " + Do("state").dump());
      Wait(0.05);
    }
  }
  void AwaitPopup(PopupScreen popup) {
    Await(std::string(ToString(popup)), [popup] { return IsShowing(popup); });
  }

  bool CanClick(const std::string& button) const {
    return std::ranges::count(driver->Buttons(), button, &Driver::ButtonPlace::name) > 0;
  }
  /// Waits until the button can be clicked, and clicks it.
  void Click(const std::string& button) {
    Await(button, [&] { return CanClick(button); });
    Do("click " + button);
  }
  /// Once the store's sheet has stopped sliding.
  void AnswerStore(const std::string& answer) {
    Await("the store's sheet", [this] { return CanClick("StoreSheet/Buy"); });
    Wait(0.5);
    Click("StoreSheet/" + answer);
  }
  void Tap(Vector2Int pixel) {
    driver->Press(Vector2(pixel));
    driver->Release();
  }

  /// One line of the driver's language, which must succeed.
  nlohmann::ordered_json Do(const std::string& line) {
    auto answer = Execute(*driver, line);
    if (answer["ok"] != true) throw std::runtime_error(line + ": " + answer["error"].get<std::string>());
    return answer;
  }
  static std::vector<std::string> Texts() { return CanvasSystem::VisibleTexts(); }
  static nlohmann::json Get(std::string_view setting) { return SettingRegistry::Get(setting); }
  static void Set(std::string_view setting, const nlohmann::json& value) { SettingRegistry::Set(setting, value); }

  /// From now until the program quits, the name of each sound is added to `heard` as it begins.
  void ListenToSounds() {
    heard.clear();
    Audio::ClipStarted().AddListener([this](const std::string& clip) { heard.push_back(clip); });
  }
  /// How often `clip` was heard since the last look, which forgets what was heard.
  int TimesHeard(std::string_view clip) {
    const auto times = static_cast<int>(std::ranges::count(heard, clip));
    heard.clear();
    return times;
  }

  /// Runs frame by frame for `seconds` after one popup began to take another's place, and fails wherever the words of
  /// both can be read at once. Each must be seen.
  void ExpectOneAfterTheOther(const std::string& leaving, const std::string& coming, double seconds = 0.6) {
    bool sawLeaving = false;
    bool sawComing = false;
    for (double waited = 0; waited < seconds; waited += 1.0 / 60) {
      const std::vector<std::string> texts = Texts();
      const bool isLeaving = std::ranges::count(texts, leaving) > 0;
      const bool isComing = std::ranges::count(texts, coming) > 0;
      EXPECT_FALSE(isLeaving && isComing) << "\"" << leaving << "\" and \"" << coming << "\" after " << waited << " s";
      EXPECT_FALSE(sawComing && isLeaving) << "\"" << leaving << "\" came back after " << waited << " s";
      sawLeaving |= isLeaving;
      sawComing |= isComing;
      Wait(1.0 / 60);
    }
    EXPECT_TRUE(sawLeaving) << leaving;
    EXPECT_TRUE(sawComing) << coming;
  }

  /// Saves the frame as `name`.png if the environment names a folder in TAVRIN_SHOTS.
  void Shot(const std::string& name) {
    if (const char* folder = std::getenv("TAVRIN_SHOTS")) Do("shot " + std::string(folder) + "/" + name + ".png");
  }

  /// The window's size, 540x960 unless the environment gives another as WxH in TAVRIN_SIZE.
  static std::optional<Vector2Int> SizeFromEnvironment() {
    const char* size = std::getenv("TAVRIN_SIZE");
    int width = 0;
    int height = 0;
    if (size == nullptr || std::sscanf(size, "%dx%d", &width, &height) != 2 || width <= 0 || height <= 0) {
      return std::nullopt;
    }
    return Vector2Int{width, height};
  }

  TemporaryFolder data;
  DriverOptions options{.launch = {.dataFolder = data.Path(), .size = SizeFromEnvironment()},
                        .seed = 1,
                        .now = std::chrono::sys_days{std::chrono::year{2026} / 3 / 2} + std::chrono::hours{12},
                        .window = std::getenv("TAVRIN_WINDOW") != nullptr};
  std::optional<Driver> driver;
  std::vector<std::string> heard;
};

}  // namespace tavrin
