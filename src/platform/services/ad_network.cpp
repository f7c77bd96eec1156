/*
 * Plays the part of an ad service by passing each request through `line` and telling the listener
 * the outcome. `Load` puts a format into `loaded`, `Show` takes it out again and sets `onScreen`,
 * and `Close` clears that.
 */
#include "platform/services/ad_network.h"

#include <utility>

namespace tavrin {

void AdNetwork::Initialize(std::string interstitialUnitId, std::string rewardedUnitId) {
  interstitialUnit = std::move(interstitialUnitId);
  rewardedUnit = std::move(rewardedUnitId);
  line.Answer([this] {
    if (listener) listener->OnSdkInitialized();
  });
}

void AdNetwork::Load(AdFormat format) {
  line.Answer([this, format] {
    if (line.IsOnline()) {
      loaded.insert(format);
    } else if (listener) {
      listener->OnLoadFailed(format);
    }
  });
}

void AdNetwork::Show(AdFormat format, std::string placement) {
  // Taken out before the answer, so a second `Show` cannot use the same ad; a display that fails
  // has used it up too.
  const bool wasLoaded = loaded.erase(format) > 0;
  line.Answer([this, format, wasLoaded, placement = std::move(placement)] {
    if (!wasLoaded || !line.Works() || onScreen) {
      if (listener) listener->OnDisplayFailed(format);
      return;
    }
    onScreen = format;
    const bool rewarded = format == AdFormat::Rewarded;
    const AdImpression impression{.unitId = rewarded ? rewardedUnit : interstitialUnit,
                                  .network = "House",
                                  .format = rewarded ? "rewarded" : "interstitial",
                                  .placement = placement};
    if (listener) listener->OnRevenuePaid(impression);
    if (impressionObserver) impressionObserver(impression);
  });
}

void AdNetwork::Close(bool watched) {
  if (!onScreen) return;
  // The screen is cleared at once, so a second `Close` does nothing, while the answer keeps the
  // format. The reward is told before the hiding.
  line.Answer([this, watched, format = *std::exchange(onScreen, std::nullopt)] {
    if (listener && watched && format == AdFormat::Rewarded) listener->OnRewardReceived();
    if (listener) listener->OnHidden(format);
  });
}

}  // namespace tavrin
