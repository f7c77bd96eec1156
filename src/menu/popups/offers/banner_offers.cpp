/*
 * Builds a card that sells one product inside another popup, and runs its purchase. OfferCard
 * collects the button, labels and animator in a Config and hands it to the offer component, after
 * which the host popup calls Show and Hide. A click goes through BuyProduct, grants the contents
 * and opens the success popup; listeners of OnIAPBought hear of it only once that popup has
 * closed.
 */
#include "menu/popups/offers/banner_offers.h"

#include "core/animation/animator_constants.h"
#include "menu/popups/offers/purchase_flow.h"
#include "services/purchasing/purchasing_manager.h"
#include "ui/kit/kit.h"

namespace tavrin {

using namespace kit;

namespace {

// The offer and its animator sit on the outer object and the card is a child of it, so the
// animator can switch the card off without switching off itself.
template <class Offer>
Piece OfferCard(Sprite picture, Sprite icon) {
  return Column({}).Named("Offer").Wide().Then([=](Object& object) {
    BaseBannerOffer::Config config;
    const Piece buy = PriceButton("BuyOffer", {}, {}).Size(270, 144).Toned(Tone::Purple);
    const Piece line = Row({Picture(picture, 170), Amount(icon, "").Into(config.rewardLabel), Spring(),
                            buy.Into(config.button).Into(config.costLabels, "Price")},
                           16);
    Object& card = Card(line, "ui/card_gold")
                       .With(Tag(Keys::Popup_OutOfTime_SpecialOffer, Tone::Purple).At(Anchor::Top, {0, 2}))
                       .AddTo(object);
    // While turning off, the card stays active until 0.25, so that PopOut can be seen before it
    // goes.
    config.animator = &object.Add<Animator>(AnimatorController().Switch(
        AnimatorConstants::Shown, {.turnOn = Clip().With(PopIn(card), 0.15f).Active(card, true),
                                   .turnOff = PopOut(card).Active(card, {{0, true}, {0.25f, false}}),
                                   .fade = 0}));
    object.Add<Offer>(std::move(config));
  });
}

}  // namespace

void BaseBannerOffer::Init() {
  Hide();
  config.button->OnClick().AddListener(this, [this] { Clicked(); });
}

void BaseBannerOffer::ResetObject() { config.button->OnClick().RemoveListeners(this); }

void BaseBannerOffer::Show() {
  config.animator->SetBool(AnimatorConstants::Shown, true);
  for (TextLabel* label : config.costLabels) label->SetText(PurchasingManager::GetLocalizedPrice(Product()));
  // Shows the first reward only; at(0) requires that the product has one.
  config.rewardLabel->SetText(std::to_string(ContentsOf(Product()).Rewards().at(0).amount));
}

void BaseBannerOffer::Hide() { config.animator->SetBool(AnimatorConstants::Shown, false); }

Task<> BaseBannerOffer::Clicked() {
  // After a failure the card stays as it is, and the retry runs this method from the start.
  if (!co_await BuyProduct(Product(), RetryOf(this, &BaseBannerOffer::Clicked))) co_return;

  Hide();
  const IAPRewards rewards = ContentsOf(Product());
  GrantRewards(rewards, ResourceSourceID::IAP, ToString(Product()));
  ShowRewards(rewards);
  co_await WaitWhile([] { return IsShowing(PopupScreen::IAPSuccess); });
  OnIAPBought.Dispatch();
}

Piece CoinBanner() { return OfferCard<CoinBannerOffer>("story/store/coins_2", "ui/icon/coin"); }

Piece HintBanner() { return OfferCard<HintBannerOffer>("story/store/hints_2", "ui/icon/hint"); }

}  // namespace tavrin
