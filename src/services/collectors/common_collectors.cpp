/*
 * Fills a collector with the ad, economy, pack, login and session collectors, none of which
 * subscribes to a signal before its Init.
 */
#include "services/collectors/common_collectors.h"

#include "services/collectors/economy_collectors.h"
#include "services/collectors/login_collectors.h"
#include "services/collectors/session_collectors.h"

namespace tavrin {

// Call it before DataCollector::Init, which reaches only the collectors already listed.
void AddCommonCollectors(DataCollector& collector) {
  collector.Add<AdImpressionCollection>();
  collector.Add<AdsDataCollection>();
  collector.Add<CoinsDataCollection>();
  collector.Add<StarsDataCollection>();
  collector.Add<IAPPurchaseDataCollection>();
  collector.Add<LevelPackSessionStats>();
  collector.Add<LoginDataCollector>();
  collector.Add<NotificationClickedDataCollection>();
  collector.Add<RetentionDataCollector>();
  collector.Add<SessionTimeDataCollector>();
}

}  // namespace tavrin
