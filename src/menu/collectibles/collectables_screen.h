#pragma once

#include "menu/scene/init_list.h"
#include "menu/screens/main_menu_screen.h"

namespace tavrin {

/// The player's themes. It is not among the screens that the menu starts.
class CollectablesScreen final : public MainMenuPanelScreen {
 public:
  /// `contents` holds the colour themes, the pattern themes, and what clears their marks of being new.
  CollectablesScreen(const PanelParts& panel, InitList contents)
      : MainMenuPanelScreen(panel), contents(std::move(contents)) {}

  MenuScreen MyScreen() const override { return MenuScreen::Collectibles; }
  void Init(MenuScreen startingScreen) override {
    MainMenuPanelScreen::Init(startingScreen);
    contents.Init();
  }
  void ResetObject() override {
    MainMenuPanelScreen::ResetObject();
    contents.ResetObject();
  }

 private:
  InitList contents;
};

}  // namespace tavrin
