#include "menu/settings/settings_screen.h"

#include "engine/run/application.h"
#include "ui/kit/style.h"
#include "ui/localization/keys.h"
#include "ui/localization/localized_text.h"

namespace tavrin {

void SettingsScreen::Init(MenuScreen startingScreen) {
  MainMenuPanelScreen::Init(startingScreen);
  config.versionLabel->SetArgs({std::string(Application::Version())});
  for (const InitList* buttons : {&config.toggleButtons, &config.popupButtons, &config.socialButtons}) buttons->Init();
  ActivateUIOnlyOnView(startingScreen);
}

void SettingsScreen::ResetObject() {
  MainMenuPanelScreen::ResetObject();
  for (const InitList* buttons : {&config.toggleButtons, &config.popupButtons, &config.socialButtons}) {
    buttons->ResetObject();
  }
}

SettingsScreen& AddSettingsScreen(Object& parent, Camera& camera) {
  SettingsScreen::Config config{.panel =
                                    AddPanelParts(parent, camera, MenuScreen::Settings, Keys::MainMenu_Settings_Title)};
  Object& contents = *config.panel.uiParent;

  config.versionLabel = &AddLocalizedFormatText(contents, Keys::MainMenu_Settings_Version, kit::BodyStyle(38),
                                                Placement::BottomEdge(56, 56));
  Object& root = config.panel.screen.scaler->GetObject();
  return root.Add<SettingsScreen>(std::move(config));
}

}  // namespace tavrin
