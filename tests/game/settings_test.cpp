#include "core/audio/sounds.h"
#include "engine/audio/audio_mixer.h"
#include "engine/run/application.h"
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
  const std::tuple<std::string, std::string, bool> switches[] = {
      {"Music", "music", false},        {"Sound", "sound", false},
      {"Haptics", "haptics", false},    {"CameraShake", "screenShake", false},
      {"PowerSave", "powerSave", true}, {"Notifications", "notifications", false}};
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
  EXPECT_GT(AudioMixer::GetFloat(mixer::kMusicVolume), AudioMixer::kSilence);
}

TEST_F(SettingsTest, TheColourBlindThemeOutlastsMissionsAndRestarts) {
  LaunchAt(2);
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
    const auto language = static_cast<GameLanguage>(index);
    ScrollTo(fmt::format("LanguageSelector/{}", language));
    EXPECT_THAT(Texts(), Contains(GameLanguageExtensions::GetLanguageName(language)));
  }
  Shot("languages_end");
  Click("LanguageSelector/Close");
  EXPECT_FALSE(IsShowing(PopupScreen::LanguageSelector));
}

}  // namespace
}  // namespace tavrin
