#pragma once

#include "menu/scene/init_list.h"
#include "menu/screens/main_menu_screen.h"

namespace tavrin {

class StoreScreen final : public MainMenuPanelScreen {
 public:
  StoreScreen(const PanelParts& panel, InitList contents) : MainMenuPanelScreen(panel), contents(std::move(contents)) {}

  MenuScreen MyScreen() const override { return MenuScreen::Store; }
  void Init(MenuScreen startingScreen) override;
  void ResetObject() override;

 private:
  InitList contents;
};

StoreScreen& AddStoreScreen(Object& parent, Camera& camera);

}  // namespace tavrin
