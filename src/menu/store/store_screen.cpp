/*
 * Builds the store page of the main menu and runs it while it is on view. AddStoreScreen builds
 * the piece tree, which fills a Config with pointers to the built components, and moves that
 * Config into the screen. Init and ResetObject then set up and tear down those parts, and Show and
 * Hide bracket the connection check and the coin target.
 */
#include "menu/store/store_screen.h"

#include "core/audio/sounds.h"
#include "menu/screens/menu_header.h"
#include "menu/store/coin_panel_target.h"
#include "menu/store/star_panel_click_behaviour.h"
#include "menu/store/store_buttons.h"
#include "menu/store/store_offline_message.h"
#include "menu/store/store_shelves.h"
#include "state/town/game_area_goals_manager.h"
#include "state/wallet/wallet_settings.h"
#include "ui/kit/kit.h"

namespace tavrin {

void StoreScreen::Init(MenuScreen startingScreen) {
  MainMenuPanelScreen::Init(startingScreen);
  config.starLabel->Init();
  config.offlineMessage->Init();
  config.offlineMessage->OnReachedAgain.AddListener(this, &StoreScreen::RefreshPrices);
  config.starClickBehaviour->Init();
  for (AdsButton* button : config.adsButtons) button->Init();
  for (IAPButton* button : config.iapButtons) button->Init();
  ActivateUIOnlyOnView(startingScreen);
}

void StoreScreen::ResetObject() {
  MainMenuPanelScreen::ResetObject();
  config.starLabel->ResetObject();
  config.offlineMessage->ResetObject();
  config.offlineMessage->OnReachedAgain.RemoveListeners(this);
  config.starClickBehaviour->ResetObject();
  for (AdsButton* button : config.adsButtons) button->ResetObject();
  for (IAPButton* button : config.iapButtons) button->ResetObject();
}

void StoreScreen::Show(int sideMultiplier) {
  MainMenuPanelScreen::Show(sideMultiplier);
  config.offlineMessage->StartCheck();
  // The click behaviour shares its object with the star label, so the counter vanishes too in an
  // area marked as completed. The area is looked up on Show, not while the store stays open.
  config.starClickBehaviour->GetObject().SetActive(!IsAreaMarkedCompleted(CurrentArea()));
  CoinPanelTarget::AddCurrentTarget(Header().CoinDisplay().IconTransfrom());
}

void StoreScreen::Hide(int sideMultiplier) {
  MainMenuPanelScreen::Hide(sideMultiplier);
  config.offlineMessage->StopCheck();
  // Must name the same transform that Show added, or the counter would stay a target after the
  // store has closed.
  CoinPanelTarget::RemoveCurrentTarget(Header().CoinDisplay().IconTransfrom());
}

void StoreScreen::RefreshPrices() {
  for (IAPButton* button : config.iapButtons) button->Shown();
}

StoreScreen& AddStoreScreen(Object& parent, Camera& camera) {
  using namespace kit;
  StoreScreen::Config config{.panel = AddPanelParts(parent, camera, MenuScreen::Store, Keys::MainMenu_Store_Title)};
  // AddTo builds the shelves here, and that is what fills the button lists and offlineMessage in
  // config.
  SoftenTopEdge(config.panel, StoreShelves(config).Stretched().AddTo(*config.panel.uiParent));

  Object& stars = Tappable("Stars", MenuCounter(CurrencyLabelType::Stars, Wallet().stars).Into(config.starLabel))
                      .Silent()
                      .At(Anchor::Right, {-170, 4})
                      .AddTo(config.panel.menuHeader->GetObject());
  config.starClickBehaviour = &stars.Add<StarPanelClickBehaviour>(stars.Get<Button>(), AddUiSound(stars, "ui/click"));

  Object& root = config.panel.screen.scaler->GetObject();
  // The move comes last because building the pieces writes through references into this local
  // config.
  return root.Add<StoreScreen>(std::move(config));
}

}  // namespace tavrin
