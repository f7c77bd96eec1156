/*
 * Reads the ad and attribution accounts from the services tuning file at construction, and leaves
 * the two readiness flags at their defaults.
 */
#include "services/sdk/service_settings.h"

#include "core/data/json_field.h"

namespace tavrin {

ServiceSettings::ServiceSettings() {
  const JsonField file = LoadTuning("services");
  adPlatform = file["adPlatform"].As<std::string>();
  interstitialAdUnit = file["interstitialAdUnit"].As<std::string>();
  rewardedAdUnit = file["rewardedAdUnit"].As<std::string>();
  attributionAppToken = file["attributionAppToken"].As<std::string>();
}

}  // namespace tavrin
