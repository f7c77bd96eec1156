/*
 * Lays out the settings page and wires its controls. `AddSettingsScreen` describes the page as
 * pieces, builds them into the panel's contents, and then gathers the controls into the lists that
 * `Init` starts and `ResetObject` resets. The section functions return descriptions, and the
 * references they are given are filled during building, so the variables behind them must stay
 * alive and in place until then.
 */
#include "menu/settings/settings_screen.h"

#include "engine/run/application.h"
#include "menu/screens/pelko_greeting.h"
#include "menu/settings/settings_buttons.h"
#include "menu/settings/settings_toggles.h"
#include "state/application/preferences.h"

namespace tavrin {

void SettingsScreen::Init(MenuScreen startingScreen) {
  MainMenuPanelScreen::Init(startingScreen);
  config.versionLabel->SetArgs({std::string(Application::Version())});
  // The loop goes over pointers, so it starts the config's own lists and not copies of them.
  for (const InitList* buttons : {&config.toggleButtons, &config.popupButtons, &config.socialButtons}) buttons->Init();
  ActivateUIOnlyOnView(startingScreen);
}

void SettingsScreen::ResetObject() {
  MainMenuPanelScreen::ResetObject();
  for (const InitList* buttons : {&config.toggleButtons, &config.popupButtons, &config.socialButtons}) {
    buttons->ResetObject();
  }
}

namespace {

using namespace kit;

Piece Section(const Piece& content) { return Panel(content, {56, 44, 56, 72}).Wide(); }

// Each switch is bound to its preference and also lands in `toggles`, through which the screen
// later starts and resets it.
Piece SoundSection(std::vector<BaseToggleButton*>& toggles) {
  const auto tile = [&](const char* name, Sprite glyph, std::string_view label, BoolGameSetting& setting) {
    return SettingSwitch(ToggleTile(name, glyph, label), setting).Into(toggles);
  };
  return Section(
      Row({tile("Music", "ui/glyph/music", Keys::MainMenu_Settings_Music, Preferences().musicEnabled),
           tile("Sound", "ui/glyph/sound", Keys::MainMenu_Settings_Sounds, Preferences().sfxEnabled),
           tile("Haptics", "ui/glyph/haptics", Keys::MainMenu_Settings_Haptics, Preferences().hapticsEnabled)}));
}

Piece AdvancedSection(std::vector<BaseToggleButton*>& toggles, Button*& changeLanguage) {
  const auto row = [&](const char* name, Sprite glyph, std::string_view label, BoolGameSetting& setting) {
    return SettingSwitch(ToggleRow(name, glyph, label), setting).Into(toggles);
  };
  // This row has a button and not a switch, so it goes out through `changeLanguage` instead of
  // `toggles`.
  const Piece language =
      Row({Icon("ui/glyph/language", 76).Tinted(kGlyphColor),
           Heading(Keys::MainMenu_Settings_Language, 54).Aligned(HorizontalAlign::Left).Wide(),
           SmallButton("Language", Keys::MainMenu_Settings_Change).Toned(Tone::Blue).Into(changeLanguage)});
  // The colour-blind switch takes no setting here, so it does not go through `row` like the
  // others.
  return Section(Column({Gap(8),
                         ColorBlindSwitch(
                             ToggleRow("ColorBlind", "ui/glyph/color_blind", Keys::MainMenu_Settings_ColorBlind))
                             .Into(toggles),
                         row("CameraShake", "ui/glyph/shake", Keys::MainMenu_Settings_CameraShake,
                             Preferences().screenShakeEnabled),
                         row("PowerSave", "ui/glyph/power_save", Keys::MainMenu_Settings_PerformanceMode,
                             Preferences().powerSaveMode),
                         row("Notifications", "ui/glyph/notifications", Keys::MainMenu_Settings_Notifications,
                             Preferences().notificationsEnabled),
                         language},
                        0))
      .With(Tag(Keys::MainMenu_Settings_Advanced, Tone::Purple).At(Anchor::Top, {0, -6}));
}

Piece LinkRow(InitList& socialButtons) {
  const auto link = [&](const char* name, SocialButton::Type type, Sprite glyph, std::string_view label) {
    const Piece face = Column({Icon(glyph, 64).Tinted(kGlyphColor), Text(label, HeadingStyle(36, kGlyphColor))}, 2);
    // `type` is captured by value because the callback runs after `link` has returned.
    // `socialButtons` is captured by reference, so that the buttons land in the caller's list.
    return Tappable(name, face.Size(184, kSmallestTarget)).Then([&socialButtons, type](Object& object) {
      socialButtons.Add(object.Add<SocialButton>(object.Get<Button>(), type));
    });
  };
  using enum SocialButton::Type;
  // The two store links share a picture and a label, but `SocialButton::Init` hides the
  // `OtherStore` one, so they do not show together once started.
  return Row({link("SocialPage", SocialPage, "ui/glyph/person", Keys::MainMenu_Settings_SocialPage),
              link("PhotoPage", PhotoPage, "ui/glyph/camera", Keys::MainMenu_Settings_PhotoPage),
              link("CommunityChat", CommunityChat, "ui/glyph/chat", Keys::MainMenu_Settings_CommunityChat),
              link("StorePage", Store, "ui/glyph/store", Keys::MainMenu_Settings_StorePage),
              link("OtherStorePage", OtherStore, "ui/glyph/store", Keys::MainMenu_Settings_StorePage),
              link("Funding", Funding, "ui/glyph/document", Keys::MainMenu_Settings_Funding)},
             8);
}

}  // namespace

SettingsScreen& AddSettingsScreen(Object& parent, Camera& camera) {
  SettingsScreen::Config config{.panel =
                                    AddPanelParts(parent, camera, MenuScreen::Settings, Keys::MainMenu_Settings_Title)};
  std::vector<BaseToggleButton*> toggles;
  Button* language = nullptr;
  // `page` refers to `toggles`, `language` and members of `config`, so none of them may be moved
  // before `AddTo` has built it.
  const Piece page = Column(
      {PelkoGreeting(PelkoMood::Idle, Keys::MainMenu_Settings_SpeechBubble_1, Keys::MainMenu_Settings_SpeechBubble_2),
       SoundSection(toggles), Gap(4), AdvancedSection(toggles, language), LinkRow(config.socialButtons),
       Body(Keys::MainMenu_Settings_Version, 36).Into(config.versionLabel),
       // The yard that the levers work, in sight below them on a tall screen.
       Picture("story/signal_yard", 380)},
      8);
  SoftenTopEdge(config.panel,
                ScrollList(0, {Padded({50, 16, 50, 40}, page)}).Stretched().AddTo(*config.panel.uiParent));

  for (BaseToggleButton* toggle : toggles) config.toggleButtons.Add(*toggle);
  // `language` is null until the list above is built, so this cannot come earlier.
  config.popupButtons.Add(language->GetObject().Add<SettingsPopupButton>(*language));
  Object& root = config.panel.screen.scaler->GetObject();
  // The config is moved only now, when the pieces have nothing left to write into it.
  return root.Add<SettingsScreen>(std::move(config));
}

}  // namespace tavrin
