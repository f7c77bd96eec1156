#pragma once

#include <memory>
#include <optional>
#include <string>

#include "core/pooling/lifecycle_interfaces.h"
#include "core/signals/ad_signals.h"
#include "engine/time/task.h"

namespace tavrin {

struct AdShowResult {
  static AdShowResult Success(ShownAdInfo info) { return {true, info}; }
  static AdShowResult Failure() { return {}; }

  /// The one result that earns a reward.
  bool IsCompleted() const { return shown && adInfo->isCompleted; }

  /// The request reached the ad network; `adInfo` says what came of it.
  bool shown = false;
  std::optional<ShownAdInfo> adInfo;
};

/// One paid impression.
struct AdRevenueData {
  std::string adPlatform;
  std::string adSource;
  std::string adUnitName;
  std::string adFormat;
  double revenue = 0;
  std::string currency;
};

struct AdServiceInitializedSignal final : SignalBase<> {};
struct AdRevenuePaidSignal final : SignalBase<AdRevenueData> {};

class IAdService : public Tracked, public IReset {
 public:
  virtual void Init() = 0;
  virtual bool IsAdReady(Ads::AdType adType) const = 0;
  /// Fails at once, without an event, if nothing can be shown; otherwise it ends when the ad has closed.
  virtual Task<AdShowResult> ShowAd(AdPlacement adPlacement) = 0;

  Event<> OnInitialized;
  Event<AdPlacement> OnAdStarted;
  Event<ShownAdInfo> OnAdClosed;
  Event<AdRevenueData> OnAdRevenuePaid;
};

struct AdServiceFactory {
  static std::unique_ptr<IAdService> Create();
};

/// One pending show, which the first close of its placement ends.
class AdCompletionSource final : public Tracked {
 public:
  AdCompletionSource(IAdService& adService, AdPlacement adPlacement);
  Task<AdShowResult> GetTask() const { return source.GetTask(); }

 private:
  void HandleAdClosed(ShownAdInfo info);

  IAdService& adService;
  AdPlacement adPlacement;
  TaskSource<AdShowResult> source;
};

/// For builds without ads: it is ready at once, and pretends to show each for a tenth of a second.
class DummyAdService final : public IAdService {
 public:
  void Init() override;
  bool IsAdReady(Ads::AdType) const override { return isInitialized; }
  Task<AdShowResult> ShowAd(AdPlacement adPlacement) override;
  void ResetObject() override { isInitialized = false; }

 private:
  bool isInitialized = false;
};

}  // namespace tavrin
