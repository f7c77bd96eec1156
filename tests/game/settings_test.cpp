/*
 * Works the settings screen by touch: its switches, the colour-blind theme, the links and the list
 * of languages. Switches are judged both by the stored setting and by what it governs, such as the
 * mixer's volume or the frame rate. Two of the tests launch the game again to see what was saved,
 * so OpenSettings has to be called anew after a launch.
 */
#include "core/audio/sounds.h"
#include "engine/audio/audio_mixer.h"
#include "engine/run/application.h"
#include "menu/notices/tap_note.h"
#include "state/themes/theme_manager.h"
#include "support/menu_test.h"
#include "ui/localization/game_language_extensions.h"

namespace tavrin {
namespace {

using testing::Contains;
using testing::ElementsAre;

class SettingsTest : public MenuTest {
 protected:
  void OpenSettings() {
    Click("BottomMenu/Settings");
    Wait(0.6);
  }

  static const std::string& ThemeName() { return ThemeManager::CurrentTheme().colorTheme->name; }
};

TEST_F(SettingsTest, EachSwitchActsAtOnceAndIsSaved) {
  // Button, setting and the value after one press. Power saving is the one that starts switched
  // off, so its flipped value is true.
  const std::tuple<std::string, std::string, bool> switches[] = {
      {"Music", "music", false},        {"Sound", "sound", false},
      {"Haptics", "haptics", false},    {"CameraShake", "screenShake", false},
      {"PowerSave", "powerSave", true}, {"Notifications", "notifications", false}};
  // Run before and after the restart, so that a setting which is saved but not applied at launch
  // is noticed as well.
  const auto expectFlipped = [&] {
    for (const auto& [button, setting, flipped] : switches) EXPECT_EQ(Get(setting), flipped) << setting;
    EXPECT_EQ(AudioMixer::GetFloat(mixer::kMusicVolume), AudioMixer::kSilence);
    EXPECT_EQ(AudioMixer::GetFloat(mixer::kSfxVolume), AudioMixer::kSilence);
    EXPECT_EQ(Application::TargetFrameRate(), 30);
  };

  LaunchAt(2);
  OpenSettings();
  Shot("settings");
  for (const auto& [button, setting, flipped] : switches) {
    // Checks the starting value first; otherwise a switch that does nothing could pass.
    EXPECT_EQ(Get(setting), !flipped) << setting;
    Click("Settings/" + button);
  }
  Wait(1);
  expectFlipped();

  LaunchAsPlayer();
  OpenSettings();
  Shot("settings_flipped");
  expectFlipped();
  Click("Settings/Music");
  Wait(1);
  // Shows that the silence measured before came from the switch.
  EXPECT_GT(AudioMixer::GetFloat(mixer::kMusicVolume), AudioMixer::kSilence);
}

TEST_F(SettingsTest, TheColourBlindThemeOutlastsMissionsAndRestarts) {
  LaunchAt(2);
  // A theme other than the first is chosen, so that switching off can be seen to bring back the
  // earlier choice and not just theme 0.
  ThemeManager::ColorTheme().Select(3);
  OpenSettings();
  Click("Settings/ColorBlind");
  EXPECT_EQ(ThemeName(), "ColorBlind");
  Click("Settings/ColorBlind");
  EXPECT_EQ(Get("colorTheme"), 3);

  Click("Settings/ColorBlind");
  Click("BottomMenu/Town");
  Click("GameWorld/Play");
  Click("StartLevelPack/Play");
  Await("the board", [] { return GameStateManager::CurrentState() == GameState::Playing; });
  Wait(1);
  EXPECT_FALSE(CanClick("BottomMenu/Settings"));
  WinMission();
  EXPECT_EQ(ThemeName(), "ColorBlind");

  LaunchAsPlayer();
  EXPECT_EQ(ThemeName(), "ColorBlind");
  OpenSettings();
  Click("Settings/ColorBlind");
  // After the mission and the restart the switch goes back to theme 0, no longer to theme 3 as it
  // did within the first run.
  EXPECT_EQ(Get("colorTheme"), 0);
}

TEST_F(SettingsTest, OnlyLinksWithAnAddressAreShownAndEveryLanguageIsListed) {
  LaunchAt(2);
  std::vector<std::string> opened;
  Application::UrlOpened().AddListener([&](const std::string& url) { opened.push_back(url); });
  OpenSettings();
  EXPECT_FALSE(CanClick("Settings/SocialPage"));
  Click("Settings/StorePage");
  EXPECT_THAT(opened, ElementsAre("market://details?id=com.brisvane.tavrin"));

  Click("Settings/Language");
  Wait(0.5);
  Shot("languages");
  for (int index = 0; index < LanguageExtensions::GetCount(); ++index) {
    // Relies on the languages being numbered from 0 without gaps.
    const auto language = static_cast<GameLanguage>(index);
    ScrollTo(fmt::format("LanguageSelector/{}", language));
    EXPECT_THAT(Texts(), Contains(GameLanguageExtensions::GetLanguageName(language)));
  }
  Shot("languages_end");
  // A language that the game does not speak yet is answered where it was tapped.
  const auto place = [this](const std::string& name) {
    for (const auto& button : driver->Buttons()) {
      if (button.name == name) return Vector2(button.point);
    }
    throw std::runtime_error("No button " + name);
  };
  bool answered = false;
  // Goes from the last language backwards because the list now stands at its end. Rows out of view
  // are skipped, English gives no note, and the first note ends the search.
  for (int index = LanguageExtensions::GetCount() - 1; index >= 0 && !answered; --index) {
    const auto language = static_cast<GameLanguage>(index);
    const std::string button = fmt::format("LanguageSelector/{}", language);
    if (!CanClick(button)) continue;
    const Vector2 tap = place(button);
    Click(button);
    Wait(0.4);
    const std::optional<Vector2> note = ShownTapNote();
    EXPECT_EQ(note.has_value(), language != GameLanguage::English) << button;
    if (note) {
      EXPECT_THAT(Texts(), Contains("So far, Pelko speaks only English."));
      // The note's height is measured from the bottom and the tap's from the top, so one is turned
      // round. On a screen 960 high, a note at 500 is 460 from the top, which suits a tap at 570
      // exactly: 570 - 110 = 460.
      EXPECT_NEAR(static_cast<float>(Screen::Height()) - note->y, tap.y - 110, 100) << button << ": just over the tap";
      Shot("language_only_english");
      answered = true;
    }
  }
  // Without this the test would pass even if no language in view could be pressed.
  EXPECT_TRUE(answered);
  Click("LanguageSelector/Close");
  EXPECT_FALSE(IsShowing(PopupScreen::LanguageSelector));
}

}  // namespace
}  // namespace tavrin
