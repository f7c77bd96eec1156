/*
 * Starts game statistics once and routes ad impressions to them; the initializer also fills the
 * instance slot that `CloudInitialized` needs.
 */
#include "services/analytics/analytics_service_initializer.h"

#include "services/sdk/sdk.h"
#include "services/sdk/service_settings.h"

namespace tavrin {

void GameStatsInitializer::Init() {
  if (Initialized()) return;
  SetInitialized(true);
  Sdk().gameStats.Initialize();
  Sdk().ads.impressionObserver = [](const AdImpression& impression) {
    Sdk().gameStats.Impression(impression.network, impression.placement, impression.revenue);
  };
}

bool AnalyticsServiceInitializer::CloudInitialized() { return Instance() && Services().cloudInitialized.GetValue(); }

void AnalyticsServiceInitializer::Init() {
  // While the slot is taken, a further component changes nothing, so the first one stays.
  if (Instance()) return;
  InstanceSlot<AnalyticsServiceInitializer>() = this;
  GameStatsInitializer::Init();
}

}  // namespace tavrin
