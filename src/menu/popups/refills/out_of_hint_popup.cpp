/*
 * Sells hints for coins, for an ad or through a banner, and holds the game paused meanwhile. Show
 * sends Paused and Hide sends Playing, so each way of closing lets the game go on. Both buy
 * buttons grant the hints, close the popup and trigger boughtHint a moment later, while a banner
 * purchase triggers it at once. Closing with the exit button triggers nothing.
 */
#include "menu/popups/refills/out_of_hint_popup.h"

#include "core/signals/application_signals.h"
#include "gameplay/flow/flow_events.h"
#include "menu/popups/offers/purchase_flow.h"
#include "menu/store/coin_panel_target.h"
#include "state/shop/shop_settings.h"
#include "state/wallet/wallet_managers.h"
#include "ui/kit/kit.h"

namespace tavrin {

using namespace kit;

namespace {

// Shared by the coin and the ad button; `item` tells the two apart in the transaction.
void GrantHints(std::string item, int amount) {
  Transact<AddHintPowerupSignal, AddHintAnalyticsSignal>({ResourceSourceID::Gameplay, std::move(item), amount});
  PlayUiSound("ui/hint_reward");
}

// The caller passes its own tween, so its ResetObject can still cancel the wait.
void CloseAndUseHint(const Tracked& owner, Tween& delayTween) {
  Hide(PopupScreen::OutOfHint);
  // Two purchases in quick succession must not trigger the event twice, so the earlier wait is
  // dropped.
  delayTween.Kill();
  // The popup is hidden first, and the event follows 0.25 later.
  delayTween = Tween::DelayedCall(&owner, 0.25f, [] { FlowEvents().boughtHint.Trigger(); });
}

}  // namespace

void BuyHintButton::Init() { button.OnClick().AddListener(this, &BuyHintButton::BuyHints); }

void BuyHintButton::ResetObject() {
  // Without this, boughtHint could still be triggered after the reset.
  delayTween.Kill();
  button.OnClick().RemoveListeners(this);
}

void BuyHintButton::Showing() {
  // Price and amount are read from the shop on each opening, so a changed setting shows the next
  // time.
  costLabel.SetText(std::to_string(Shop().buyHintCost.GetValue()));
  rewardLabel.SetArgs({Shop().hintRewardCount.GetValue()});
}

void BuyHintButton::BuyHints() {
  // One reading serves both the check and the spending, so the two cannot differ.
  const int cost = Shop().buyHintCost.GetValue();
  // Without enough coins nothing is granted, and the popup is not closed from here.
  if (!HasCoinsOrOfferPack(cost, PopupScreen::OutOfHint)) return;
  GrantHints("HintButton", Shop().hintRewardCount.GetValue());
  SpendCoins("HintButton", cost);
  CloseAndUseHint(*this, delayTween);
}

void BuyHintAdButton::ResetObject() {
  // This tween belongs to the derived class, so it is ended here before the base resets the rest.
  delayTween.Kill();
  AdOfferButton::ResetObject();
}

void BuyHintAdButton::GiveReward() {
  // One hint per ad, regardless of hintRewardCount.
  GrantHints(ToString(PLACEMENT), 1);
  CloseAndUseHint(*this, delayTween);
}

void OutOfHintPopup::Init() {
  PopupBase::Init();
  config.coinLabel->Init();
  config.buyAdButton->Init();
  config.buyHintButton->Init();
  config.hintBannerOffer->Init();
  config.hintBannerOffer->OnIAPBought.AddListener(this, &OutOfHintPopup::HintBought);
  config.exitButton->OnClick().AddListener(this, &OutOfHintPopup::ExitClicked);
}

void OutOfHintPopup::ResetObject() {
  PopupBase::ResetObject();
  config.coinLabel->ResetObject();
  config.buyAdButton->ResetObject();
  config.buyHintButton->ResetObject();
  config.hintBannerOffer->ResetObject();
  config.hintBannerOffer->OnIAPBought.RemoveListeners(this);
  config.exitButton->OnClick().RemoveListeners(this);
}

void OutOfHintPopup::Show() {
  PopupBase::Show();
  config.buyAdButton->Showing();
  config.buyHintButton->Showing();
  CoinPanelTarget::AddCurrentTarget(config.coinLabel->IconTransfrom());
  // The banner depends on hints, not coins: it shows at 0 and stays away if a single hint is left.
  config.hintBannerOffer->SetShown(PowerupManager::HintPowerup().GetValue() <= 0);
  Signal::Get<GameStateSignal>().Dispatch(GameState::Paused);
}

void OutOfHintPopup::Hide() {
  // Read before PopupBase::Hide, after which Showing() could no longer tell. Hiding a popup that
  // was not open must not send Playing, or it could start a game paused by something else.
  const bool hadPaused = Showing();
  PopupBase::Hide();
  config.buyAdButton->Hidden();
  config.hintBannerOffer->Hide();
  CoinPanelTarget::RemoveCurrentTarget(config.coinLabel->IconTransfrom());
  if (hadPaused) Signal::Get<GameStateSignal>().Dispatch(GameState::Playing);
}

void OutOfHintPopup::ExitClicked() {
  Hide();
  config.closeSound->Play();
}

// Follows a banner purchase. It triggers boughtHint itself, as the banner does not go through
// CloseAndUseHint.
void OutOfHintPopup::HintBought() {
  Hide();
  FlowEvents().boughtHint.Trigger();
}

Template<OutOfHintPopup> OutOfHintPopupTemplate() {
  return {"OutOfHint", [](Object& root) -> OutOfHintPopup& {
            OutOfHintPopup::Config config;
            Button *buy = nullptr, *ad = nullptr;
            TextLabel* cost = nullptr;
            LocalizedFormatText* reward = nullptr;
            const Piece body =
                Column({Body(Keys::Popup_OutOfHints_Description),
                        PriceButton("Pay", Keys::Common_Number_HintAmount).Into(buy).Into(reward).Into(cost, "Price"),
                        WatchAdButton("WatchAd", Keys::Popup_OutOfHints_FreeHint).Into(ad)},
                       28);
            const Piece coins = CurrencyCounter(CurrencyLabelType::Coins, Wallet().coins);
            const PopupView view = Dialog(root, {.title = Keys::Popup_OutOfHints_Title,
                                                 .tone = Tone::Orange,
                                                 .hero = Picture("story/store/hints_1", 380).With(Sparkles({360, 280})),
                                                 .closable = true,
                                                 .body = body,
                                                 .footer = HintBanner().Into(config.hintBannerOffer),
                                                 .wallet = coins.Into(config.coinLabel)});
            config.exitButton = view.close;
            config.closeSound = view.closeSound;
            // Both components are put on the objects of buttons caught in the body, so Dialog must
            // have run before `buy`, `cost`, `reward` and `ad` are dereferenced.
            config.buyHintButton = &buy->GetObject().Add<BuyHintButton>(*buy, *cost, *reward);
            config.buyAdButton = &ad->GetObject().Add<BuyHintAdButton>(*ad);
            return root.Add<OutOfHintPopup>(view.Parts(PopupScreen::OutOfHint), config);
          }};
}

}  // namespace tavrin
