#pragma once

#include <optional>
#include <set>
#include <string>

#include "platform/services/service_line.h"

namespace tavrin {

enum class AdFormat { Interstitial, Rewarded };

struct AdImpression {
  std::string unitId;
  std::string network;
  std::string format;
  std::string placement;
  /// In US dollars.
  double revenue = 0;
};

/// Stands in for an ad mediation service. Its one ad is the game's own, which whoever draws it finds in `OnScreen`.
/// While it is failing, ads load but cannot be displayed; while it is offline, none loads.
class AdNetwork final {
 public:
  class Listener {
   public:
    virtual ~Listener() = default;
    virtual void OnSdkInitialized() = 0;
    virtual void OnLoadFailed(AdFormat format) = 0;
    virtual void OnDisplayFailed(AdFormat format) = 0;
    virtual void OnRewardReceived() = 0;
    virtual void OnHidden(AdFormat format) = 0;
    virtual void OnRevenuePaid(const AdImpression& impression) = 0;
  };

  ServiceLine line;
  Listener* listener = nullptr;
  /// Hears of each impression, after the listener.
  std::function<void(const AdImpression&)> impressionObserver;

  void Initialize(std::string interstitialUnitId, std::string rewardedUnitId);
  void Load(AdFormat format);
  bool IsReady(AdFormat format) const { return line.IsOnline() && loaded.contains(format); }
  /// Uses the loaded ad up.
  void Show(AdFormat format, std::string placement);

  std::optional<AdFormat> OnScreen() const { return onScreen; }
  /// The player closes the ad on the screen. A rewarded one pays only if it was `watched` to its end.
  void Close(bool watched);

 private:
  std::string interstitialUnit;
  std::string rewardedUnit;
  std::set<AdFormat> loaded;
  std::optional<AdFormat> onScreen;
};

}  // namespace tavrin
