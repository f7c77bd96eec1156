/*
 * Decides whether an ad may be shown and passes the request to the ad service. A request goes
 * through the placement's setting, then for interstitials the pack number and the gates, and last
 * the service's own readiness. Events come back from the service as global signals, which also
 * restart the gates.
 */
#include "services/ads/ads_manager.h"

#include "engine/audio/audio_mixer.h"
#include "services/sdk/republish.h"
#include "services/sdk/service_settings.h"
#include "state/progress/progress_settings.h"

namespace tavrin {

MuteWhenShowingAd::MuteWhenShowingAd(IAdService& adService) {
  const auto mute = [](bool muted) {
    AudioMixer::SetListenerPaused(muted);
    AudioMixer::SetListenerVolume(muted ? 0 : 1);
  };
  adService.OnAdStarted.AddListener(this, [mute] { mute(true); });
  // The mediation service reports a failed display as a close too, so the sound also returns then.
  adService.OnAdClosed.AddListener(this, [mute] { mute(false); });
}

void AdsManager::InitManager() {
  adService = AdServiceFactory::Create();
  Services().adsInitialized.SetValue(false);
  muteGameOnAds.emplace(*adService);
  interstitialTimer.emplace(AdSettingsValue());
  interstitialLevelPackCounter.emplace(AdSettingsValue());

  Republish<AdServiceInitializedSignal>(adService->OnInitialized, this);
  adService->OnInitialized.AddListener(this, [] { Services().adsInitialized.SetValue(true); });
  Republish<AdClosedSignal>(adService->OnAdClosed, this);
  // The gates listen to this signal and not to the service, so this link is what restarts them.
  Republish<AdStartedSignal>(adService->OnAdStarted, this);
  Republish<AdRevenuePaidSignal>(adService->OnAdRevenuePaid, this);
  // Last, since a service may be ready within the call.
  adService->Init();
}

void AdsManager::ResetObject() {
  adService.reset();
  muteGameOnAds.reset();
  interstitialTimer.reset();
  interstitialLevelPackCounter.reset();
}

bool AdsManager::IsAdReady(AdPlacement placement) {
  const AdsManager* manager = Instance().Get();
  if (!manager || !manager->adService || !AdSetting().IsPlacementEnabled(placement)) return false;
  if (ToAdType(placement) == Ads::AdType::Interstitial && !manager->InterstitialCheck()) return false;
  return manager->adService->IsAdReady(ToAdType(placement));
}

bool AdsManager::InterstitialCheck() const {
  const AdSettings& settings = AdSetting();
  // The pack index counts from 0: with a start at pack 4, index 2 gives 3 and is refused, index 3
  // passes. Widening first keeps the largest int from overflowing.
  return std::int64_t{Progress().packIndex.GetValue()} + 1 >= settings.startInterstitialsAtLevel &&
         (!settings.InterMode_TimeBased() || interstitialTimer->CanShowInterstitial()) &&
         (!settings.InterMode_LevelBased() || interstitialLevelPackCounter->CanShowInterstitial());
}

Task<AdShowResult> AdsManager::ShowAd(AdPlacement placement) {
  if (!IsAdReady(placement)) return Task<AdShowResult>::Completed(AdShowResult::Failure());
  return Instance()->adService->ShowAd(placement);
}

}  // namespace tavrin
