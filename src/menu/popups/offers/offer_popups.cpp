/*
 * Builds and runs the popups that each sell one product for money. OfferDialog makes the frame
 * they share and fills the Config, while each template supplies the goods and adds its own popup
 * class to the root. A successful purchase hides the popup, grants the contents and waits for the
 * success popup to close. Buying and closing both end with the choice whether to go back to the
 * popup on the return stack.
 */
#include "menu/popups/offers/offer_popups.h"

#include "menu/popups/offers/purchase_flow.h"
#include "services/purchasing/purchasing_manager.h"
#include "state/shop/shop_settings.h"
#include "state/wallet/wallet_settings.h"
#include "ui/kit/kit.h"
#include "ui/labels/setting_labels.h"

namespace tavrin {

using namespace kit;

namespace {

/// The dialog of an offer: `goods` over the button with the price.
PopupView OfferDialog(Object& root, MonetizationPopup::Config& config, const Words& title, const Piece& hero,
                      const Piece& goods) {
  CurrencyLabel* coins = nullptr;
  const Piece buy = PriceButton("Buy", {}, {}).Width(520).Animated(Pulse);
  const PopupView view =
      Dialog(root, {.title = title,
                    .tone = Tone::Purple,
                    .hero = hero.With(Sparkles(hero.GetPlacement().size)),
                    .closable = true,
                    .body = Column({goods, buy.Into(config.buyButton).Into(config.costLabels, "Price")}),
                    .wallet = CurrencyCounter(CurrencyLabelType::Coins, Wallet().coins).Into(coins)});
  config.closeButton = view.close;
  config.closeSound = view.closeSound;
  // `coins` is set while Dialog builds the wallet piece, so it can be dereferenced only after that
  // call.
  config.labels.Add(*coins);
  return view;
}

// The step given to Then runs when the piece is built, and it holds `labels` and `amount` by
// reference. Both must still be there at that time, which is why the template moves its config
// into the popup only after OfferDialog has returned.
Piece Goods(Sprite icon, const Words& name, IntGameSetting& amount, InitList& labels) {
  const Piece tile = RewardTile(icon, "").Then([&](Object& object) {
    labels.Add(object.Add<IntGameSettingLabel>(*object.FindInChildren<TextLabel>(), amount));
  });
  return Column({tile, Caption(name)}, 0);
}

}  // namespace

void MonetizationPopup::Init() {
  PopupBase::Init();
  config.buyButton->OnClick().AddListener(this, [this] { ClickedBuy(); });
  config.closeButton->OnClick().AddListener(this, &MonetizationPopup::ClickedClose);
  // The labels that the templates have collected follow the popup's own life cycle: they start
  // here and are reset in ResetObject.
  config.labels.Init();
}

void MonetizationPopup::ResetObject() {
  PopupBase::ResetObject();
  config.buyButton->OnClick().RemoveListeners(this);
  config.closeButton->OnClick().RemoveListeners(this);
  config.labels.ResetObject();
}

void MonetizationPopup::Show() {
  PopupBase::Show();
  for (TextLabel* label : config.costLabels) label->SetText(PurchasingManager::GetLocalizedPrice(Product()));
}

Task<> MonetizationPopup::ClickedBuy() {
  // After a failure the method ends before Hide, so the offer is not closed, and a retry from the
  // error popup comes back here.
  if (!co_await BuyProduct(Product(), RetryOf(this, &MonetizationPopup::ClickedBuy))) co_return;

  Hide();
  const IAPRewards rewards = ContentsOf(Product());
  GrantRewards(rewards, ResourceSourceID::IAP, AnalyticsItem());
  ShowRewards(rewards);
  // Without the wait, the popup from the return stack would open while the thanks are still
  // showing. It relies on ShowRewards having opened the success popup, since the wait ends as soon
  // as that is not showing.
  co_await WaitWhile([] { return IsShowing(PopupScreen::IAPSuccess); });
  if (ShowLastPopup()) ShowStackedPopup();
}

void MonetizationPopup::ClickedClose() {
  Hide();
  config.closeSound->Play();
  // The coin pack leads back to the popup that asked for coins, such as OutOfTime; the starter
  // pack just closes.
  if (ShowLastPopup()) ShowStackedPopup();
}

void CoinPackPopup::Show() {
  MonetizationPopup::Show();
  // Written at each opening, so 500 in the setting reads "500 Coins". The starter pack uses labels
  // bound to their settings instead.
  rewardLabel.SetText(fmt::format("{} Coins", Shop().coinPackPopupReward.GetValue()));
}

Template<CoinPackPopup> CoinPackPopupTemplate() {
  return {"CoinPackPopup", [](Object& root) -> CoinPackPopup& {
            MonetizationPopup::Config config;
            TextLabel* reward = nullptr;
            const Piece goods =
                Column({Body(Keys::Popup_CoinPack_LowOnCoins), Well(RewardTile("ui/icon/coin", "").Into(reward))});
            const PopupView view =
                OfferDialog(root, config, Keys::Popup_CoinPack_Title, Picture("story/store/coins_4", 400), goods);
            // `reward` is null until OfferDialog has built the goods, so the popup has to be added
            // last.
            return root.Add<CoinPackPopup>(view.Parts(PopupScreen::CoinPackPopup), std::move(config), *reward);
          }};
}

Template<StarterPack_1_Popup> StarterPackPopupTemplate() {
  return {"StarterPack_1", [](Object& root) -> StarterPack_1_Popup& {
            MonetizationPopup::Config config;
            const Piece contents = Row(
                {Goods("ui/icon/coin", Keys::Popup_StarterPack_Coins, Shop().starterPack1CoinReward, config.labels),
                 Goods("ui/icon/hint", Keys::Popup_StarterPack_Hints, Shop().starterPack1HintReward, config.labels)},
                96);
            const Piece goods = Column(
                {Body(Keys::Popup_StarterPack_Description), Tag(Keys::Popup_StarterPack_Discount), Well(contents)}, 24);
            const PopupView view = OfferDialog(root, config, Keys::Popup_StarterPack_SteamAhead,
                                               Picture("story/store/starter_bundle"), goods);
            return root.Add<StarterPack_1_Popup>(view.Parts(PopupScreen::StarterPack_1), std::move(config));
          }};
}

}  // namespace tavrin
