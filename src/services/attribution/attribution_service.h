/*
 * Defines the interface through which the game reports events and revenue for attribution, with
 * one implementation that talks to the SDK and one that sends nothing. A user gets a service from
 * the factory, subscribes to its events and then calls Init. ResetObject clears the initialised
 * flag, after which Init can start the service again.
 */
#pragma once

#include <memory>

#include "core/pooling/lifecycle_interfaces.h"
#include "core/settings/game_setting.h"
#include "engine/time/task.h"
#include "platform/services/reporting.h"
#include "services/analytics/game_stats_events.h"

namespace tavrin {

// Filled by position in AttributionManager. The first three fields are all strings, so a change in
// their order would still compile and mix up the values.
struct AdRevenue {
  std::string adPlatform;
  std::string adUnitName;
  std::string adSource;
  double revenue = 0;
  std::string currency;
};

struct IapRevenue {
  std::string productId;
  double price = 0;
  std::string currency;
  std::string transactionId;
};

/// What is sent goes out at once, initialised or not.
class IAttributionService : public Tracked, public IReset {
 public:
  bool IsInitialized() const { return isInitialized; }
  virtual void Init() = 0;
  virtual void SendEvent(std::string_view key, const CustomFields& data = {}) = 0;
  virtual void SendAdRevenue(const AdRevenue& revenue) = 0;
  virtual void SendIapRevenue(const IapRevenue& revenue) = 0;

  Event<> OnInitialized;
  Event<std::string> OnDeepLinkRecieved;

 protected:
  // Implementations set it before they dispatch OnInitialized.
  bool isInitialized = false;
};

struct AttributionServiceFactory {
  static std::unique_ptr<IAttributionService> Create(const BoolGameSetting& adsInitValue);
};

/// Starts the attribution service once the ad service is ready.
class SdkAttributionService final : public IAttributionService {
 public:
  static constexpr AttributionSdk::Environment Environment = AttributionSdk::Environment::Sandbox;

  explicit SdkAttributionService(const BoolGameSetting& adsInitValue) : adsInitValue(adsInitValue) {}

  void Init() override { StartWhenAdsAreReady(); }
  void SendEvent(std::string_view key, const CustomFields& data = {}) override;
  void SendAdRevenue(const AdRevenue& revenue) override;
  void SendIapRevenue(const IapRevenue& revenue) override;
  void ResetObject() override { isInitialized = false; }

 private:
  Task<> StartWhenAdsAreReady();

  // Held by reference and read by the waiting task, so the setting must outlive the service.
  const BoolGameSetting& adsInitValue;
};

/// For builds without attribution.
class DummyAttributionService final : public IAttributionService {
 public:
  void Init() override;
  void SendEvent(std::string_view, const CustomFields& = {}) override {}
  void SendAdRevenue(const AdRevenue&) override {}
  void SendIapRevenue(const IapRevenue&) override {}
  void ResetObject() override;
};

}  // namespace tavrin
