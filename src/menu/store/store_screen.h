#pragma once

#include "menu/screens/main_menu_screen.h"

namespace tavrin {

class AdsButton;
class CurrencyLabel;
class IAPButton;
class StarPanelClickBehaviour;
class StoreOfflineMessage;

/// Coins and hints, for ads and for money. The header's counter is its coin label.
class StoreScreen final : public MainMenuPanelScreen {
 public:
  struct Config {
    PanelParts panel;
    CurrencyLabel* starLabel = nullptr;
    /// On the object that holds the star label.
    StarPanelClickBehaviour* starClickBehaviour = nullptr;
    std::vector<AdsButton*> adsButtons;
    std::vector<IAPButton*> iapButtons;
    StoreOfflineMessage* offlineMessage = nullptr;
  };

  explicit StoreScreen(Config config) : MainMenuPanelScreen(config.panel), config(std::move(config)) {}

  MenuScreen MyScreen() const override { return MenuScreen::Store; }
  void Init(MenuScreen startingScreen) override;
  void ResetObject() override;
  void Show(int sideMultiplier) override;
  void Hide(int sideMultiplier) override;

 private:
  void RefreshPrices();

  Config config;
};

StoreScreen& AddStoreScreen(Object& parent, Camera& camera);

}  // namespace tavrin
