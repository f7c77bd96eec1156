/*
 * Sells hearts for coins or for an ad, through two dialogs that share one class and one builder.
 * The id given to the builder comes back as Type() and decides what a change in hearts does:
 * OutOfHearts goes on to the start popup, BuyMoreHearts just closes. A coin purchase checks the
 * balance, grants the hearts and then takes the coins. Init also subscribes to the heart signal,
 * so a heart gained by other means closes the dialog as well.
 */
#include "menu/popups/refills/out_of_hearts_popup.h"

#include "core/popups/popup_stack.h"
#include "menu/effects/broken_heart.h"
#include "menu/popups/offers/purchase_flow.h"
#include "menu/store/coin_panel_target.h"
#include "state/shop/shop_settings.h"
#include "state/wallet/hearts_manager.h"
#include "state/wallet/wallet_managers.h"
#include "ui/kit/kit.h"

namespace tavrin {

using namespace kit;

namespace {

// Hides by id, and that id is OutOfHearts even if the purchase was made in BuyMoreHearts. The
// latter closes itself in HeartsValueChanged.
void GoOnToStart() {
  Hide(PopupScreen::OutOfHearts);
  Show(PopupScreen::StartLevelPack);
}

// The dialogs differ in id, title, tone and hero; a change to the body, footer or wallet here
// reaches both.
OutOfHeartsPopup& BuildHeartsDialog(Object& root, PopupScreen id, const Words& title, Tone tone, const Piece& hero) {
  OutOfHeartsPopup::Config config;
  Button *buy = nullptr, *ad = nullptr;
  TextLabel *cost = nullptr, *reward = nullptr;
  const Piece hearts = Layers({500, 140}, {HeartsCounter(false).Scaled(1.3f).Into(config.heartsLabel)});
  const Piece body = Column({Body(Keys::Popup_OutOfHearts_Description), Well(hearts),
                             PriceButton("Pay", "").Into(buy).Into(reward, "Label").Into(cost, "Price"),
                             WatchAdButton("WatchAd", Keys::Popup_OutOfHearts_FreeHeart).Into(ad)},
                            28);
  const PopupView view =
      Dialog(root, {.title = title,
                    .tone = tone,
                    .hero = hero,
                    .closable = true,
                    .body = body,
                    .footer = CoinBanner().Into(config.bannerOffer),
                    .wallet = CurrencyCounter(CurrencyLabelType::Coins, Wallet().coins).Into(config.coinLabel)});
  config.exitButton = view.close;
  config.closeSound = view.closeSound;
  // The button keeps references to both labels, whose texts are written by Showing. All three
  // pointers must be filled first, so this comes after Dialog.
  config.coinButton = &buy->GetObject().Add<BuyHeartsCoinButton>(*buy, *cost, *reward);
  config.adButton = &ad->GetObject().Add<BuyHeartsAdButton>(*ad);
  return root.Add<OutOfHeartsPopup>(view.Parts(id), config);
}

}  // namespace

void BuyHeartsCoinButton::Init(PopupScreen parentScreen) {
  // Names the dialog in the coin check and in the records of the purchase, so that the two can be
  // told apart.
  parentPopup = parentScreen;
  button.OnClick().AddListener(this, &BuyHeartsCoinButton::BuyHearts);
}

void BuyHeartsCoinButton::ResetObject() { button.OnClick().RemoveListeners(this); }

void BuyHeartsCoinButton::Showing() {
  // With a reward count of 3 the label reads "Buy 3".
  rewardLabel.SetText(fmt::format("Buy {}", Shop().heartRewardCount.GetValue()));
  costLabel.SetText(std::to_string(Shop().buyHeartCost.GetValue()));
}

void BuyHeartsCoinButton::BuyHearts() {
  // Read once, so the amount checked is the amount spent.
  const int cost = Shop().buyHeartCost.GetValue();
  // Too few coins end the purchase here, before anything is granted or taken.
  if (!HasCoinsOrOfferPack(cost, parentPopup)) return;
  Transact<AddHeartSignal, AddHeartAnalyticsSignal>(
      {ResourceSourceID::Gameplay, ToString(parentPopup), Shop().heartRewardCount.GetValue()});
  SpendCoins(ToString(parentPopup), cost);
  GoOnToStart();
}

void BuyHeartsAdButton::GiveReward() {
  // An ad gives a single heart, whatever heartRewardCount says for coins.
  Transact<AddHeartSignal, AddHeartAnalyticsSignal>({ResourceSourceID::Ads, ToString(PLACEMENT), 1});
  GoOnToStart();
}

void OutOfHeartsPopup::Init() {
  PopupBase::Init();
  config.adButton->Init();
  config.bannerOffer->Init();
  config.heartsLabel->Init();
  config.coinLabel->Init();
  config.coinButton->Init(Type());
  config.bannerOffer->OnIAPBought.AddListener(this, &OutOfHeartsPopup::CheckBannerOffer);
  config.exitButton->OnClick().AddListener(this, &OutOfHeartsPopup::ExitClicked);
  // Stays subscribed from Init to ResetObject, so the handler also runs while the popup is hidden
  // and has to check for that.
  Signal::Get<HeartValueChangedSignal>().AddListener(this, &OutOfHeartsPopup::HeartsValueChanged);
}

void OutOfHeartsPopup::ResetObject() {
  PopupBase::ResetObject();
  config.adButton->ResetObject();
  config.coinButton->ResetObject();
  config.bannerOffer->ResetObject();
  config.heartsLabel->ResetObject();
  config.coinLabel->ResetObject();
  config.bannerOffer->OnIAPBought.RemoveListeners(this);
  config.exitButton->OnClick().RemoveListeners(this);
  Signal::RemoveListeners<HeartValueChangedSignal>(this);
}

void OutOfHeartsPopup::Show() {
  PopupBase::Show();
  // Coins and prices may have changed since the last opening, so the banner and both buttons are
  // brought up to date here.
  CheckBannerOffer();
  config.adButton->Showing();
  config.coinButton->Showing();
  CoinPanelTarget::AddCurrentTarget(config.coinLabel->IconTransfrom());
}

void OutOfHeartsPopup::Hide() {
  PopupBase::Hide();
  config.adButton->Hidden();
  // Takes back the target added in Show; the two must name the same icon.
  CoinPanelTarget::RemoveCurrentTarget(config.coinLabel->IconTransfrom());
}

void OutOfHeartsPopup::CheckBannerOffer() {
  // At a cost of 100 the banner shows with 99 coins and not with 100. Init also ties this to the
  // banner's purchase event.
  config.bannerOffer->SetShown(CoinManager::Coins() < Shop().buyHeartCost.GetValue());
}

void OutOfHeartsPopup::ExitClicked() {
  Hide();
  config.closeSound->Play();
}

void OutOfHeartsPopup::HeartsValueChanged() {
  const bool blocksStart = Type() == PopupScreen::OutOfHearts;
  // OutOfHearts stays open while the count is 0 and moves on at 1. BuyMoreHearts closes on any
  // change that arrives while it is showing.
  if (!Showing() || (blocksStart && HeartsManager::Hearts() <= 0)) return;
  // A heart may come while the coin pack lies over it, which must then not lead back here.
  if (PopupStack::IsFilled() && PopupStack::Current() == Type()) PopupStack::Pop();
  // Only OutOfHearts stands in the way of a start, so it alone leads on to one from here.
  blocksStart ? GoOnToStart() : Hide();
}

Template<OutOfHeartsPopup> OutOfHeartsPopupTemplate() {
  return {"OutOfHearts", [](Object& root) -> OutOfHeartsPopup& {
            return BuildHeartsDialog(root, PopupScreen::OutOfHearts, Keys::Popup_OutOfHearts_OutOfHearts, Tone::Red,
                                     BrokenHeart(340).Animated(Crack));
          }};
}

// The same class under another id, which makes blocksStart false in HeartsValueChanged.
Template<OutOfHeartsPopup> BuyMoreHeartsPopupTemplate() {
  return {"BuyMoreHearts", [](Object& root) -> OutOfHeartsPopup& {
            return BuildHeartsDialog(root, PopupScreen::BuyMoreHearts, Keys::Popup_OutOfHearts_NeedHearts, Tone::Blue,
                                     Picture("story/store/hearts", 360));
          }};
}

}  // namespace tavrin
