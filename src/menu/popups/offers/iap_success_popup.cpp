/*
 * Shows the rewards held in the shop state and lets coins fly from their tile to the coin counter.
 * The wallet has already been credited when the popup opens, so Show first sets the counters back
 * to the earlier balance. The timeline built in the template then launches the coins and calls
 * UpdateCoinUI, which lets the counters catch up; Hide makes the same call if it closes an open
 * popup. Callers must therefore grant the coins and set iapReward before they show it.
 */
#include "menu/popups/offers/iap_success_popup.h"

#include "menu/store/coin_panel_target.h"
#include "state/shop/shop_settings.h"
#include "state/wallet/wallet_managers.h"
#include "ui/effects/particle_targets.h"
#include "ui/kit/kit.h"

namespace tavrin {

using namespace kit;

namespace {

constexpr float kCoinsLeave = 0.55f;
constexpr float kCoinFlight = 0.7f;

// One coin per burst and twelve bursts 0.045 apart: the last coin starts 11 * 0.045 = 0.495 after
// the first.
Piece CoinFlight() {
  return Effect("CoinFlight", {.sprites = {"ui/icon/coin"},
                               .bursts = {{.count = 1, .cycles = 12, .interval = 0.045f}},
                               .radius = {10, 130},
                               .lifetime = kCoinFlight,
                               .size = {76, 100},
                               .sizeOverLife = {{0, 0}, {0.2f, 1, Ease::OutBack}, {1, 0.8f}}});
}

}  // namespace

void IAPSuccessPopup::Init() {
  PopupBase::Init();
  config.continueButton->OnClick().AddListener(this, &IAPSuccessPopup::Hide);
}

void IAPSuccessPopup::ResetObject() {
  PopupBase::ResetObject();
  config.continueButton->OnClick().RemoveListeners(this);
}

void IAPSuccessPopup::Show() {
  PopupBase::Show();
  UpdateRewardUI();
  // Looked up at each opening. Without a target the force field stays where it is, and the coins
  // fly there.
  if (const UIRect* target = CoinPanelTarget::Target()) {
    config.forceFieldTransform->SetPosition(target->GetObject().Position());
  }
}

void IAPSuccessPopup::Hide() {
  // It may be closed before its coins have arrived.
  if (Showing()) UpdateCoinUI();
  PopupBase::Hide();
}

void IAPSuccessPopup::UpdateCoinUI() { Signal::Get<ForceUpdateCurrencyLabel>().Dispatch(CurrencyLabelType::Coins); }

void IAPSuccessPopup::UpdateRewardUI() {
  // Both tiles go off first, since the loop only switches tiles on. Otherwise a hint tile from an
  // earlier purchase would still be there when only coins were bought.
  config.coinRewardObject->SetActive(false);
  config.hintRewardObject->SetActive(false);
  for (const IAPRewards::Reward& reward : Shop().iapReward.GetValue().Rewards()) {
    const bool coins = reward.rewardType == IAPRewardType::Coins;
    (coins ? config.coinRewardObject : config.hintRewardObject)->SetActive(true);
    (coins ? config.coinRewardLabel : config.hintRewardLabel)->SetText(std::to_string(reward.amount));
    if (coins) SetCoinLabelToOldValue(reward.amount);
  }
}

// Changes what the counters show, not the wallet. With 150 coins after a grant of 100 they go back
// to 50; the lower bound keeps them from showing a negative number when the balance is smaller
// than the amount.
void IAPSuccessPopup::SetCoinLabelToOldValue(int amount) {
  Signal::Get<SetCurrencyLabelValue>().Dispatch(CurrencyLabelType::Coins, std::max(CoinManager::Coins() - amount, 0));
}

Template<IAPSuccessPopup> IAPSuccessPopupTemplate() {
  return {"IAPSuccess", [](Object& root) -> IAPSuccessPopup& {
            IAPSuccessPopup::Config config;
            const Piece coins = RewardTile("ui/icon/coin", "", 200);
            const Piece hints = RewardTile("ui/icon/hint", "", 200);
            const Piece rewards = Row({coins.Pops(0.2f).Into(config.coinRewardObject).Into(config.coinRewardLabel),
                                       hints.Pops(0.3f).Into(config.hintRewardObject).Into(config.hintRewardLabel)},
                                      80);
            PopupView view =
                Dialog(root, {.title = Keys::Popup_IAPSuccess_Title,
                              .tone = Tone::Green,
                              .hero = PelkoFigure(PelkoMood::Cheer),
                              .festive = true,
                              // On the panel: under it, on the dimmer, it would lie over the price
                              // of the offer that the purchase was made from.
                              .body = Column({Body(Keys::Popup_IAPSuccess_Description), Well(rewards),
                                              Heading(Keys::Popup_IAPSuccess_TapToContinue, 48).Animated(Pulse)}),
                              .tapAnywhere = "Continue",
                              .sound = "ui/purchase"});
            config.continueButton = view.anywhere;
            // A placeholder at the top of the screen, which Show moves onto the coin counter.
            config.forceFieldTransform = &Gap(1).Named("ForceField").At(Anchor::Top).AddTo(root);
            Object& flight = CoinFlight().AddTo(*view.frame);
            // Behind the dialog, so that the coins on their way to the wallet never hide the thanks.
            flight.SetSiblingIndex(0);
            // The pull starts at zero and is full from 0.7 on, so the coins scatter before they
            // are drawn in.
            flight.Add<ParticleSystemTargetObject>(flight.Get<ParticleSystem>(), Curve{{0, 0}, {0.7f, 1}, {1, 1}},
                                                   config.forceFieldTransform);

            // Captures the objects themselves and not `config`, which is a local of this builder
            // and is gone by the time the timeline plays.
            view.show.At(kCoinsLeave, [&flight, &coinTile = *config.coinRewardObject] {
              // UpdateRewardUI has left the tile inactive if the purchase held no coins, and then
              // nothing flies.
              if (!coinTile.IsActiveSelf()) return;
              flight.SetPosition(coinTile.Position());
              flight.Get<ParticleSystem>().Play();
              PlayUiSound("ui/coins");
            });
            // 0.55 + 0.7 = 1.25, when the first coin reaches the end of its life. The counters
            // start to move while later coins are still in flight.
            view.show.At(kCoinsLeave + kCoinFlight, &IAPSuccessPopup::UpdateCoinUI);
            return root.Add<IAPSuccessPopup>(view.Parts(PopupScreen::IAPSuccess), config);
          }};
}

}  // namespace tavrin
