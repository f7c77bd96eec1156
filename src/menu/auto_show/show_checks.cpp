/*
 * Holds the conditions under which the menu's popups open by themselves. Signals heard from Init
 * onwards keep counters and flags about ads and missions, and Check weighs them against unlocks,
 * purchases and the offer records. Check can change state even when it answers false, so it should
 * be asked once per chance, with Shown following only a popup that was opened.
 */
#include "menu/auto_show/show_checks.h"

#include "core/signals/ad_signals.h"
#include "core/signals/level_signals.h"
#include "services/purchasing/purchasing_manager.h"
#include "state/progress/level_pack_manager.h"
#include "state/shop/offer_records.h"
#include "state/shop/shop_settings.h"

namespace tavrin {
namespace {

int LatestPack() { return LevelPackManager::GetLastestPackIndex(); }

bool IsUnlocked(UnlockableItem item) { return Unlockables().IsUnlocked(item, LatestPack()); }

bool IsStarterPackForSale() {
  return PurchasingManager::IsPurchasingAvailable() && !PurchasingManager::IsOwned(IAPProduct::StarterBundle_1);
}

bool IsRateUsSpent() { return OfferRecords().rateUsTimesShown.GetValue() > Shop().rateUsMaxShowCount.GetValue(); }

}  // namespace

void AfterAdMonetizationCheck::Init() {
  adShownCount = 0;
  shownAfterFirstAd = false;
  IntGameSetting& turn = OfferRecords().afterAdTurn;
  // Check tells only STARTER_PACK_ID from other values, so a stored 5 is pulled back to 1 and a
  // negative one to 0.
  if (const int valid = std::clamp(turn.GetValue(), 0, STARTER_PACK_ID); valid != turn.GetValue()) turn.SetValue(valid);
  Signal::Get<AdClosedSignal>().AddListener(this, [this] { ++adShownCount; });
}

void AfterAdMonetizationCheck::ResetObject() { Signal::RemoveListeners<AdClosedSignal>(this); }

bool AfterAdMonetizationCheck::Check() {
  // TakeChance comes last because it can use up the first ad's chance, which a locked or owned
  // pack must leave untouched.
  if (!IsUnlocked(unlockID) || !IsStarterPackForSale() || !TakeChance()) return false;
  // At turn 0 the chance is passed over and the turn becomes 1. At turn 1 the pack is offered, and
  // Shown returns the turn to 0.
  IntGameSetting& turn = OfferRecords().afterAdTurn;
  if (turn.GetValue() == STARTER_PACK_ID) return true;
  turn.SetValue(STARTER_PACK_ID);
  return false;
}

void AfterAdMonetizationCheck::Shown() { OfferRecords().afterAdTurn.SetValue(0); }

bool AfterAdMonetizationCheck::TakeChance() {
  if (adShownCount == 1) return !std::exchange(shownAfterFirstAd, true);
  const int interval = Shop().noAdsPopupFrequency.GetValue();
  // With an interval of 3 this holds at 4, 7 and 10 closed ads. Testing the interval first keeps a
  // zero out of the modulo.
  return adShownCount > 1 && interval > 0 && (adShownCount - 1) % interval == 0;
}

bool ShowPopupAfterLevel::Check() { return LatestPack() + 1 == showOnLevel; }

bool MonitizationPopup::Check() {
  if (shownAlready.GetValue() || !ShowPopupAfterLevel::Check()) return false;
  shownAlready.SetValue(true);
  return true;
}

bool StarterPackShow::Check() {
  // The exchange is reached only when the pack is unlocked and for sale, so the single chance is
  // not spent before then.
  return IsUnlocked(unlockID) && IsStarterPackForSale() && !std::exchange(shownThisSession, true);
}

void RateUsCheck::Init() {
  Signal::Get<AdClosedSignal>().AddListener(this, [this] { shownAd = true; });
  Signal::Get<LevelPackStartSignal>().AddListener(this, [this] { shownAd = wonLastLevelPack = false; });
  Signal::Get<LevelPackCompletedSignal>().AddListener(this, [this] { wonLastLevelPack = true; });
}

void RateUsCheck::ResetObject() {
  Signal::RemoveListeners<AdClosedSignal, LevelPackStartSignal, LevelPackCompletedSignal>(this);
}

bool RateUsCheck::Check() {
  if (!IsUnlocked(unlockID) || OfferRecords().ratingGiven.GetValue() || IsRateUsSpent()) return false;
  // If the last request came at pack 10 and the latest is 14, this is 4. A record ahead of the
  // latest pack counts as 0.
  const int packsSince = std::max(LatestPack() - OfferRecords().rateUsLastPack.GetValue(), 0);
  return wonLastLevelPack && !shownAd && packsSince >= Shop().rateUsFrequency.GetValue();
}

void RateUsCheck::Shown() {
  OfferRecordSettings& records = OfferRecords();
  records.rateUsTimesShown.SetValue(records.rateUsTimesShown.GetValue() + 1);
  records.rateUsLastPack.SetValue(LatestPack());
  if (IsRateUsSpent()) records.ratingGiven.SetValue(true);
}

}  // namespace tavrin
