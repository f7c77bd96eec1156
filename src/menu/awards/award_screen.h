#pragma once

#include "menu/scene/init_list.h"
#include "menu/screens/auto_scroll_menu.h"
#include "menu/screens/main_menu_screen.h"

namespace tavrin {

/// The list of awards.
class AwardScreen final : public MainMenuPanelScreen {
 public:
  AwardScreen(const PanelParts& panel, InitList awardCategory, AutoScrollMenu& autoScroll)
      : MainMenuPanelScreen(panel), awardCategory(std::move(awardCategory)), autoScroll(autoScroll) {}

  MenuScreen MyScreen() const override { return MenuScreen::Awards; }
  void Init(MenuScreen startingScreen) override {
    MainMenuPanelScreen::Init(startingScreen);
    awardCategory.Init();
    autoScroll.Init(MyScreen());
  }
  void ResetObject() override {
    MainMenuPanelScreen::ResetObject();
    awardCategory.ResetObject();
    autoScroll.ResetObject();
  }

 private:
  InitList awardCategory;
  AutoScrollMenu& autoScroll;
};

/// The screen, with a card for each badge of the run's database, under `parent`.
AwardScreen& AddAwardScreen(Object& parent, Camera& camera);

}  // namespace tavrin
