#pragma once

#include "core/scenes/singleton.h"
#include "services/attribution/attribution_service.h"

namespace tavrin {

struct AdRevenueData;
struct PurchasedProduct;

/// Tells the attribution service of deep links, and of the revenue of ads and purchases.
class AttributionManager final : public Common::Singleton<AttributionManager> {
 public:
  /// The last one received; empty until then.
  static std::string& DeepLinkURL();

  void ResetObject() override;

 private:
  void InitManager() override;
  void OnDeepLinkRecieved(const std::string& link);
  void SendAdRevenue(const AdRevenueData& data);
  void SendIAPRevenue(const PurchasedProduct& product);

  std::unique_ptr<IAttributionService> service;
};

}  // namespace tavrin
