#pragma once

#include <string>

#include "core/data/enum_names.h"

namespace tavrin {

enum class CurrencyLabelType { Coins, Stars, Hearts };
TAVRIN_ENUM_NAMES(CurrencyLabelType, Coins, Stars, Hearts)

enum class Boosters { TimeBooster, XPBooster };
TAVRIN_ENUM_NAMES(Boosters, TimeBooster, XPBooster)

/// Where a gain or a cost came from. These names, and those of `ResourceItemID`, are sent in analytics events.
enum class ResourceSourceID { Undefined, IAP, Ads, Gameplay, Town };
TAVRIN_ENUM_NAMES(ResourceSourceID, Undefined, IAP, Ads, Gameplay, Town)

enum class ResourceItemID { Coin = 0, Star = 1, Hints = 100 };
TAVRIN_ENUM_NAMES(ResourceItemID, Coin, Star, Hints)

/// What analytics is told of a resource that was gained or used.
struct ResourceEventData {
  ResourceSourceID source = ResourceSourceID::Undefined;
  /// A short label of the cause, such as "LevelReward".
  std::string item;
  int amount = 0;

  friend bool operator==(const ResourceEventData&, const ResourceEventData&) = default;
};

}  // namespace tavrin
