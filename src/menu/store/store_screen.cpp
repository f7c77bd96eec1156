#include "menu/store/store_screen.h"

#include "ui/localization/keys.h"

namespace tavrin {

void StoreScreen::Init(MenuScreen startingScreen) {
  MainMenuPanelScreen::Init(startingScreen);
  contents.Init();
  ActivateUIOnlyOnView(startingScreen);
}

void StoreScreen::ResetObject() {
  MainMenuPanelScreen::ResetObject();
  contents.ResetObject();
}

StoreScreen& AddStoreScreen(Object& parent, Camera& camera) {
  const PanelParts panel = AddPanelParts(parent, camera, MenuScreen::Store, Keys::MainMenu_Store_Title);
  InitList contents;
  return panel.screen.scaler->GetObject().Add<StoreScreen>(panel, std::move(contents));
}

}  // namespace tavrin
