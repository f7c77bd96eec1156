/*
 * Holds interstitials back by time and by pack starts. Each gate keeps a mark that a started ad
 * may reset, and reads the settings anew at each question, so changed settings count at once.
 */
#include "services/ads/interstitial_gates.h"

#include "core/signals/ad_signals.h"
#include "core/signals/wallet_signals.h"
#include "engine/time/time.h"

namespace tavrin {

InterstitialTimer::InterstitialTimer(const AdSettingsGameSetting& adSettingValue)
    : adSettingValue(adSettingValue), lastInterstitialTime(Time::Now()) {
  Signal::Get<AdStartedSignal>().AddListener(this, &InterstitialTimer::OnAdStarted);
}

bool InterstitialTimer::CanShowInterstitial() const {
  // With 60 seconds set and the gate made or reset at 100, it opens at 160.
  return Time::Now() - lastInterstitialTime >= adSettingValue.GetValue().minSecBetweenInterstitials;
}

void InterstitialTimer::OnAdStarted(AdPlacement placement) {
  if (adSettingValue.GetValue().RestartsInterstitialGates(placement)) lastInterstitialTime = Time::Now();
}

InterstitialLevelPackCounter::InterstitialLevelPackCounter(const AdSettingsGameSetting& adSettingValue)
    : adSettingValue(adSettingValue) {
  Signal::Get<UseHeartSignal>().AddListener(this, &InterstitialLevelPackCounter::UsedHeart);
  Signal::Get<AdStartedSignal>().AddListener(this, &InterstitialLevelPackCounter::OnAdStarted);
}

// The setting named for the timer also decides whether a rewarded ad resets this count.
void InterstitialLevelPackCounter::OnAdStarted(AdPlacement placement) {
  if (adSettingValue.GetValue().RestartsInterstitialGates(placement)) levelCounter = 0;
}

}  // namespace tavrin
