/*
 * Declares the collectors that report ads, resources and purchases. The ad collector keeps its
 * events as members because the start and the finish of an ad arrive as separate signals. The
 * resource collector is a template, so coins and stars share one body and differ only in their
 * resource and signals.
 */
#pragma once

#include "core/game/ad_placement.h"
#include "core/signals/wallet_signals.h"
#include "services/analytics/game_stats_events.h"
#include "services/collectors/data_collector.h"

namespace tavrin {

// Reports the revenue of each paid ad impression to the cloud.
class AdImpressionCollection final : public BaseDataCollector {
 public:
  void Init() override;
  void ResetObject() override;
};

/// Reports the start of every ad, and the finish of one that was completed.
class AdsDataCollection final : public BaseDataCollector {
 public:
  void Init() override;
  void ResetObject() override;

 private:
  static constexpr const char* kAdNetwork = "houseads";
  // Gives a reference, not a copy, because SendAdStarted stores the time in the event that
  // SendAdFinished reads later.
  AdEvent& EventOf(AdPlacement placement);

  AdEvent rewardedEvent{AdEvent::AdType::Rewarded, kAdNetwork};
  AdEvent interstitialEvent{AdEvent::AdType::Interstitial, kAdNetwork};
};

/// Reports the gains and uses of one resource.
template <ResourceItemID kResource, class AddSignal, class UseSignal>
class ResourceDataCollection final : public BaseDataCollector {
 public:
  void Init() override {
    // Both signals carry the same data type, so only the signal itself tells a gain from a use.
    Signal::Get<AddSignal>().AddListener(
        this, [this](const ResourceEventData& data) { resourceEvent.Gained(data.source, data.item, data.amount); });
    Signal::Get<UseSignal>().AddListener(
        this, [this](const ResourceEventData& data) { resourceEvent.Used(data.source, data.item, data.amount); });
  }
  void ResetObject() override { Signal::RemoveListeners<AddSignal, UseSignal>(this); }

 private:
  ResourceEvent resourceEvent{kResource};
};

using CoinsDataCollection =
    ResourceDataCollection<ResourceItemID::Coin, AddCoinAnalyticsSignal, UseCoinAnalyticsSignal>;
using StarsDataCollection =
    ResourceDataCollection<ResourceItemID::Star, AddStarAnalyticsSignal, UseStarAnalyticsSignal>;

/// Reports the purchases that succeed.
class IAPPurchaseDataCollection final : public BaseDataCollector {
 public:
  void Init() override;
  void ResetObject() override;
};

}  // namespace tavrin
