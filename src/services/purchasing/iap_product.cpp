/*
 * Maps products to their store ids, store types and rewards. The ids are derived from the
 * enumerator names, so renaming an enumerator changes the id under which the store is asked for
 * it. The rewards come from a table that points into the shop settings.
 */
#include "services/purchasing/iap_product.h"

#include "platform/services/app_store.h"
#include "state/shop/shop_settings.h"

namespace tavrin {

namespace IAPProductTypeExtensions {

std::string GetID(IAPProduct product) {
  // A number cast to the enum without being one of its values has no name to build an id from.
  if (!IsDefined(product)) throw std::logic_error(fmt::format("No id for {} specified", product));
  std::string id(PREFIX);
  // `CoinPack_1` ends up as the prefix followed by `coinpack_1`. The letters are unsigned because
  // `std::tolower` is undefined for negative values.
  for (const unsigned char letter : ToString(product)) id += static_cast<char>(std::tolower(letter));
  return id;
}

IAPProduct GetProductFromID(std::string_view productId) {
  if (productId.empty()) throw std::invalid_argument("productId is missing");
  for (const auto& entry : kEnumNames<IAPProduct>) {
    // Compares with the output of `GetID`, so both directions agree without a second table. The
    // match is exact: an id with capital letters is unknown.
    if (GetID(entry.value) == productId) return entry.value;
  }
  throw std::invalid_argument(fmt::format("Unknown product ID: {}", productId));
}

StoreProductType GetStoreProductType(IAPProduct product) {
  return product == IAPProduct::StarterBundle_1 ? StoreProductType::NonConsumable : StoreProductType::Consumable;
}

}  // namespace IAPProductTypeExtensions

IAPRewards ContentsOf(IAPProduct product) {
  using enum IAPProduct;
  using enum IAPRewardType;
  struct Row {
    IAPProduct product;
    IAPRewardType type;
    // Points to the setting instead of holding its number, so the table can be constant while each
    // call reads the current amount.
    IntGameSetting ShopSettings::* amount;
  };
  static constexpr Row kContents[] = {
      {CoinPack_1, Coins, &ShopSettings::coinPack1Reward},
      {CoinPack_2, Coins, &ShopSettings::coinPack2Reward},
      {CoinPack_3, Coins, &ShopSettings::coinPack3Reward},
      {CoinPack_Popup, Coins, &ShopSettings::coinPackPopupReward},
      {CoinPack_Banner, Coins, &ShopSettings::coinPackBannerReward},
      {HintPack_1, Hints, &ShopSettings::hintPack1Reward},
      {HintPack_2, Hints, &ShopSettings::hintPack2Reward},
      {HintPack_3, Hints, &ShopSettings::hintPack3Reward},
      {HintPack_Banner, Hints, &ShopSettings::hintPackBannerReward},
      {StarterBundle_1, Coins, &ShopSettings::starterPack1CoinReward},
      {StarterBundle_1, Hints, &ShopSettings::starterPack1HintReward},
  };

  IAPRewards contents;
  // Runs through all rows without stopping at a match, since `StarterBundle_1` has two. A product
  // without a row gets empty rewards.
  for (const Row& row : kContents) {
    if (row.product == product) contents.AddReward(row.type, (Shop().*row.amount).GetValue());
  }
  return contents;
}

}  // namespace tavrin
