#pragma once

#include "menu/scene/init_list.h"
#include "menu/screens/main_menu_screen.h"

namespace tavrin {

/// The player's themes, and the gift boxes that give more.
class CollectablesScreen final : public MainMenuPanelScreen {
 public:
  /// `contents` holds the colour themes, the pattern themes and what clears their marks of being new; then the tabs
  /// and the gift boxes.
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

/// The screen, with its two tabs, under `parent`.
CollectablesScreen& AddCollectablesScreen(Object& parent, Camera& camera);

}  // namespace tavrin
