/*
 * Declares the settings panel as a menu screen that keeps its panel parts, three lists of buttons
 * and the version label in one Config.
 */
#pragma once

#include "menu/scene/init_list.h"
#include "menu/screens/main_menu_screen.h"

namespace tavrin {

class LocalizedFormatText;

class SettingsScreen final : public MainMenuPanelScreen {
 public:
  struct Config {
    PanelParts panel;
    InitList toggleButtons;
    InitList popupButtons;
    InitList socialButtons;
    LocalizedFormatText* versionLabel = nullptr;
  };

  // The base is built before the member, so it reads `config.panel` before the rest is moved away.
  explicit SettingsScreen(Config config) : MainMenuPanelScreen(config.panel), config(std::move(config)) {}

  MenuScreen MyScreen() const override { return MenuScreen::Settings; }
  void Init(MenuScreen startingScreen) override;
  void ResetObject() override;

 private:
  Config config;
};

SettingsScreen& AddSettingsScreen(Object& parent, Camera& camera);

}  // namespace tavrin
