#pragma once

#include <optional>
#include <string>
#include <variant>

#include "core/data/enum_names.h"
#include "core/settings/iap_rewards.h"

namespace tavrin {

enum class StoreProductType;

enum class IAPProduct {
  CoinPack_1 = 100,
  CoinPack_2 = 101,
  CoinPack_3 = 102,
  CoinPack_Popup = 110,
  CoinPack_Banner = 111,
  HintPack_1 = 200,
  HintPack_2 = 201,
  HintPack_3 = 202,
  HintPack_Banner = 210,
  StarterBundle_1 = 300,
};
TAVRIN_ENUM_NAMES(IAPProduct, CoinPack_1, CoinPack_2, CoinPack_3, CoinPack_Popup, CoinPack_Banner, HintPack_1,
                  HintPack_2, HintPack_3, HintPack_Banner, StarterBundle_1)

namespace IAPProductTypeExtensions {

inline constexpr std::string_view PREFIX = "com.brisvane.";

/// The product's id in the store. These two throw for what is no product.
std::string GetID(IAPProduct product);
IAPProduct GetProductFromID(std::string_view productId);
StoreProductType GetStoreProductType(IAPProduct product);

}  // namespace IAPProductTypeExtensions

/// The coins, and then the hints, that the product gives by the shop's current settings.
IAPRewards ContentsOf(IAPProduct product);

struct Price {
  std::string isoCurrencyCode;
  double localizedPrice = 0;
  std::string localizedPriceString;
};

struct PurchasedProduct {
  IAPProduct product{};
  std::string localizedTitle;
  Price price;
  /// A secret: never log it.
  std::string receipt;
  std::string transactionID;
};

struct FailedProduct {
  IAPProduct product{};
};

/// A value or an error. Reading the one that it does not hold throws.
template <class T1, class T2>
class Result final {
 public:
  static Result Success(T1 value) { return Result(std::move(value)); }
  static Result Error(T2 error) { return Result(std::move(error)); }
  Result() = default;
  explicit Result(T1 value) : outcome(std::move(value)) {}
  explicit Result(T2 error) : outcome(std::move(error)) {}

  bool IsError() const { return std::holds_alternative<T2>(outcome); }
  const T1& Value() const { return std::get<T1>(outcome); }
  const T2& ErrorValue() const { return std::get<T2>(outcome); }

 private:
  std::variant<T2, T1> outcome;
};

using PurchaseResult = Result<PurchasedProduct, FailedProduct>;

}  // namespace tavrin
