/*
 * Builds the sheet on which a purchase is confirmed or turned down. The listing's id leads to the
 * product, which decides the picture and the amounts, while title and price are taken from the
 * listing itself. Both buttons send their answer to the store service; closing the sheet and
 * handing out the goods are not done here.
 */
#include "app/stand_ins/store_sheet.h"

#include "services/purchasing/iap_product.h"
#include "services/sdk/sdk.h"
#include "ui/kit/kit.h"

namespace tavrin {

using namespace kit;

namespace {

const char* PictureOf(IAPProduct product) {
  using enum IAPProduct;
  // Without a default label, a compiler can warn about a product that has no case. The starter
  // bundle leaves the switch and gets the picture after it, as would a value outside the enum.
  switch (product) {
    case CoinPack_1:
      return "story/store/coins_1";
    case CoinPack_Banner:
      return "story/store/coins_2";
    case CoinPack_2:
      return "story/store/coins_3";
    case CoinPack_Popup:
      return "story/store/coins_4";
    case CoinPack_3:
      return "story/store/coins_6";
    case HintPack_1:
    case HintPack_Banner:
      return "story/store/hints_1";
    case HintPack_2:
      return "story/store/hints_2";
    case HintPack_3:
      return "story/store/hints_3";
    case StarterBundle_1:
      break;
  }
  return "story/store/starter_bundle";
}

}  // namespace

void BuildStoreSheet(Object& root, const StoreListing& listing) {
  const IAPProduct product = IAPProductTypeExtensions::GetProductFromID(listing.id);
  const IAPRewards contents = ContentsOf(product);
  Pieces amounts;
  for (const IAPRewards::Reward& reward : contents.Rewards()) {
    // Any reward that is not coins is shown with the hint icon, so a new type of reward needs its
    // own choice here.
    amounts.push_back(Amount(reward.rewardType == IAPRewardType::Coins ? "ui/icon/coin" : "ui/icon/hint",
                             Words::Plain(std::to_string(reward.amount))));
  }
  // Makes the step that wires a button once its object exists. The answer is captured by value at
  // both levels, because the listener runs long after this function has returned.
  const auto answer = [](bool buy) {
    return [buy](Object& object) { object.Get<Button>().OnClick().AddListener([buy] { Sdk().store.Decide(buy); }); };
  };

  const Piece goods = Row(
      {Picture(PictureOf(product), 250),
       Column({Heading(Words::Plain(listing.title), 56), Row(amounts), Caption(Words::Plain(listing.PriceText()))}, 12)
           .Wide()});
  const Piece body = Column({Heading(Keys::StoreSheet_Title), Well(goods), Body(Keys::StoreSheet_NoCharge),
                             PrimaryButton("Buy", Keys::StoreSheet_Buy).Then(answer(true)),
                             LinkButton("Cancel", Keys::StoreSheet_Cancel).Then(answer(false))});

  // Catches touches but has no listener, so a tap beside the panel neither reaches the game nor
  // counts as an answer.
  Backdrop("ui/dimmer")
      .Stretched(Padding::All(-8))
      .Then([](Object& object) { UIRect::Of(object).SetCatchesTouches(true); })
      .With(Panel(body).Width(1000).Inside(Anchor::Bottom, {0, 40}).Pops())
      .BuildOn(root);
  PlayUiSound("ui/popup_open");
}

}  // namespace tavrin
