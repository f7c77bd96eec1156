/*
 * Describes the scrolling store page as a tree of pieces: a greeting, a row of ad cards, then the
 * starter pack and the shelves of coin and hint packs under a shared offline cover. The functions
 * return descriptions, and the components come into being in the Then callbacks, once a card's
 * object and its children exist. Those callbacks also push the finished buttons into the lists of
 * the StoreScreen::Config and set its offline message, so that Config has to stay in place until
 * the page is built.
 */
#include "menu/store/store_shelves.h"

#include "menu/popups/offers/rewarded_ad_button.h"
#include "menu/screens/pelko_greeting.h"
#include "menu/store/store_buttons.h"
#include "menu/store/store_offline_message.h"
#include "state/shop/offer_records.h"
#include "state/shop/shop_settings.h"

namespace tavrin {
namespace {

using namespace kit;

// Shared by the ad row and the pack shelves, so that their cards are spaced alike.
constexpr float kGap = 16;

// The text starts empty and is left to the Label component, which gets the setting itself and not
// a number read from it. The setting is captured by reference, so it must outlive the piece.
template <class Label>
Piece AmountLabel(IntGameSetting& amount, float size, Tone tone = Tone::Cream) {
  return Text("", LabelStyle(size, tone)).Then([&amount](Object& object) {
    object.Add<Label>(object.Get<TextLabel>(), amount);
  });
}

// Collects what a store button needs from a card that is already built, so call it from a Then
// callback. It takes one Button, so a card should hold no second one. Amount labels are found by
// their base type: the starter pack yields two, for coins and hints, and the other cards one.
StoreButton::Parts PartsOf(Object& card) {
  StoreButton::Parts parts{.button = card.FindInChildren<Button>()};
  card.ForEachInChildren<BaseAmountLabel>([&](BaseAmountLabel& label) { parts.rewardLabels.push_back(&label); });
  return parts;
}

// The name "Price" is how OfferOf finds this text again, so the two must change together. The text
// is empty until a price is put in.
Piece BuyButton(IAPProduct product, float width) {
  return ToneButton(std::string(ToString(product)), Tone::Green, {width, 128}, Number("", 54).Named("Price"));
}

// Works on a built card that contains a BuyButton, since it looks up the child named "Price" and
// dereferences it without a check.
IAPButton::Config OfferOf(Object& card, IAPProduct product) {
  return {.parts = PartsOf(card), .iapProduct = product, .costLabels = {&card.FindChild("Price")->Get<TextLabel>()}};
}

// The last three members are references, so copying an AdOffer into a callback still leaves it
// tied to the live settings and the live record of last use.
struct AdOffer {
  AdPlacement placement;
  Sprite picture;
  IntGameSetting& amount;
  IntGameSetting& cooldown;
  LongGameSetting& lastUsed;
};

// Offer is the button component put on the card and Label the kind of amount label it shows. Offer
// must have a nested Amounts type that can be built from a pointer to the setting.
template <class Offer, class Label>
Piece AdCard(const AdOffer& offer, std::vector<AdsButton*>& buttons) {
  const Piece countdown = Row({Icon("ui/icon/clock", 52), Text("", LabelStyle(42, Tone::Grey))}, 8);
  // The cooldown cover is stretched over the watch button and starts hidden. Its name is the key
  // for the FindChild lookup below.
  const Piece cover = Surface("ui/button/grey", {12, 4, 12, 28}, countdown).Named("Cooldown").Stretched().Hidden();
  const Piece watch = SmallButton(std::string(ToString(offer.placement)), Keys::MainMenu_Store_Free, "ui/icon/ad")
                          .Toned(Tone::Blue)
                          .With(cover);
  const Piece content = Row({Picture(offer.picture, 150), Column({AmountLabel<Label>(offer.amount, 50), watch}, 6)}, 0);
  // The offer is copied because the caller passes a temporary, which is gone by the time the card
  // is built. The list is captured by reference because the new button has to land in the caller's
  // vector.
  return Surface("ui/card_blue", {12, 18, 24, 30}, content).Wide().Then([offer, &buttons](Object& card) {
    const StoreButton::Parts parts = PartsOf(card);
    Object& timer = *card.FindChild("Cooldown");
    // While the cover is shown it takes the touches, so the watch button beneath it cannot be
    // pressed during the cooldown.
    UIRect::Of(timer).SetCatchesTouches();
    // AdTimer gets the addresses of the last use and the cooldown, along with the cover and its
    // countdown text. It and the RewardedAdButton are added to the card first because the Offer
    // component needs pointers to both.
    const AdsButton::Config config{.parts = parts,
                                   .placement = offer.placement,
                                   .rewardedAdButton = &card.Add<RewardedAdButton>(*parts.button),
                                   .adTimer = &card.Add<AdTimer>({.lastUsedValue = &offer.lastUsed,
                                                                  .cooldownTimeValue = &offer.cooldown,
                                                                  .timerObject = &timer,
                                                                  .timerLabels = {timer.FindInChildren<TextLabel>()}})};
    buttons.push_back(&card.Add<Offer>(config, typename Offer::Amounts{&offer.amount}));
  });
}

struct Pack {
  IAPProduct product;
  std::string_view title;
  Sprite picture;
  IntGameSetting& amount;
};

/// The last of the packs is the best value.
template <class Offer, class Label>
Piece Shelf(std::initializer_list<Pack> packs, std::vector<IAPButton*>& buttons) {
  Pieces cards;
  for (const Pack& pack : packs) {
    // The current card is not in the list yet, hence the + 1. With three packs the sizes seen are
    // 0, 1 and 2, and just the third gives 2 + 1 == 3. A lone pack would count as the best one,
    // and an empty list gives an empty row.
    const bool isBest = cards.size() + 1 == packs.size();
    const Piece content = Column({Text(pack.title, HeadingStyle(38, kQuietInk)), Picture(pack.picture, 196),
                                  AmountLabel<Label>(pack.amount, 50), Gap(6), BuyButton(pack.product, 260)},
                                 0);
    Piece card = Surface(isBest ? "ui/card_gold" : "ui/card", {16, 34, 16, 32}, content).Wide();
    if (isBest) card = card.With(Tag(Keys::MainMenu_Store_Discount).At(Anchor::Top, {0, 4}));
    // The pack is copied into the callback because the loop variable has moved on by the time the
    // card is built.
    cards.push_back(card.Then([pack, &buttons](Object& object) {
      buttons.push_back(&object.Add<Offer>(OfferOf(object, pack.product), typename Offer::Amounts{&pack.amount}));
    }));
  }
  return Row(cards, kGap);
}

// The one card that grants two rewards, so its Amounts holds both settings, coins first and hints
// second, in the order of the labels on the card.
Piece StarterPackCard(std::vector<IAPButton*>& buttons) {
  constexpr IAPProduct kProduct = IAPProduct::StarterBundle_1;
  IntGameSetting& coins = Shop().starterPack1CoinReward;
  IntGameSetting& hints = Shop().starterPack1HintReward;
  const Piece contents = Row({Icon("ui/icon/coin", 60), AmountLabel<CointAmountLabel>(coins, 46, Tone::Purple), Gap(12),
                              Icon("ui/icon/hint", 60), AmountLabel<HintAmountLabel>(hints, 46, Tone::Purple)},
                             6);
  const Piece picture = Picture("story/store/starter_bundle", 280).With(Sparkles({300, 220}));
  const Piece offer = Column(
      {Text(Keys::MainMenu_Store_StarterPack, LabelStyle(68, Tone::Purple)), contents, BuyButton(kProduct, 360)}, 10);
  return Card(Row({picture, offer.Wide()}, 0), "ui/card_purple")
      .With(Tag(Keys::MainMenu_Store_StarterPack_Discount, Tone::Purple).At(Anchor::TopLeft, {210, 0}))
      .Then([&](Object& card) {
        buttons.push_back(
            &card.Add<StarterPackIAPButton>(OfferOf(card, kProduct), StarterPackIAPButton::Amounts{&coins, &hints}));
      });
}

// Takes a reference to the pointer in the Config, since the component to point at does not exist
// until the cover is built.
Piece OfflineCover(StoreOfflineMessage*& message) {
  const Piece notice = Column({Picture("loading/no_connection", 300).Pops(0.1f),
                               Heading(Keys::MainMenu_Store_Offline, 60), Body(Keys::MainMenu_Store_OfflineAdvice, 46)},
                              24);
  // The negative insets carry the backdrop past the edges of the products it lies on.
  return Backdrop("ui/panel_dark")
      .Stretched({-16, -44, -16, -16})
      .With(Panel(notice, {70, 70, 70, 90}).Width(820).Inside(Anchor::Top, {0, -160}))
      .Then([&message](Object& cover) {
        // Keeps taps from reaching the buy buttons under the cover while it is shown.
        UIRect::Of(cover).SetCatchesTouches();
        message = &cover.Add<StoreOfflineMessage>();
      });
}

}  // namespace

// Once built, the page has added two ad buttons and seven purchase buttons to the Config: the
// starter pack, three coin packs and three hint packs. Before that the lists are unchanged.
Piece StoreShelves(StoreScreen::Config& config) {
  ShopSettings& shop = Shop();
  const Piece ads =
      Row({AdCard<CoinAdButton, CointAmountLabel>({AdPlacement::StoreCoin, "story/store/coins_2", shop.shopCoinReward,
                                                   shop.shopCoinCooldown, OfferRecords().lastCoinAd},
                                                  config.adsButtons),
           AdCard<HintAdButton, HintAmountLabel>({AdPlacement::StoreHint, "story/store/hints_1", shop.shopHintReward,
                                                  shop.shopHintCooldown, OfferRecords().lastHintAd},
                                                 config.adsButtons)},
          kGap);
  // The packs are listed from left to right, and the last one gets the gold card and the discount
  // tag, so their order matters.
  const Piece coins = Shelf<CoinIAPButton, CointAmountLabel>(
      {{IAPProduct::CoinPack_1, Keys::MainMenu_Store_SpareCoins, "story/store/coins_1", shop.coinPack1Reward},
       {IAPProduct::CoinPack_2, Keys::MainMenu_Store_CoinPurse, "story/store/coins_3", shop.coinPack2Reward},
       {IAPProduct::CoinPack_3, Keys::MainMenu_Store_CoinCarriage, "story/store/coins_6", shop.coinPack3Reward}},
      config.iapButtons);
  const Piece hints = Shelf<HintIAPButton, HintAmountLabel>(
      {{IAPProduct::HintPack_1, Keys::MainMenu_Store_SpareHints, "story/store/hints_1", shop.hintPack1Reward},
       {IAPProduct::HintPack_2, Keys::MainMenu_Store_HintBasket, "story/store/hints_2", shop.hintPack2Reward},
       {IAPProduct::HintPack_3, Keys::MainMenu_Store_SackOfHints, "story/store/hints_3", shop.hintPack3Reward}},
      config.iapButtons);
  // The offline cover belongs to this column alone, so the greeting and the ad cards above it stay
  // uncovered.
  const Piece products =
      Column({StarterPackCard(config.iapButtons), coins, hints}, 40).With(OfflineCover(config.offlineMessage));
  const Piece greeting =
      PelkoGreeting(PelkoMood::Idle, Keys::MainMenu_Store_SpeechBubble_1, Keys::MainMenu_Store_SpeechBubble_2);
  return ScrollList(0, {Padded({36, 16, 36, 64}, Column({greeting, ads, Gap(24), products}, 12))});
}

}  // namespace tavrin
