/*
 * Lets a pack go on after its time has run out, for free, for coins or for an advertisement. All
 * three ways end in Revive, which announces the revive at once and sends the extra time after a
 * delay.
 */
#include "menu/popups/out_of_time/keep_playing_buttons.h"

#include "core/signals/level_signals.h"
#include "engine/canvas/text_label.h"
#include "menu/popups/offers/purchase_flow.h"
#include "services/analytics/game_stats_events.h"
#include "state/progress/progress_settings.h"

namespace tavrin {

int Reviver::ReviveSeconds() {
  return Progress().reviveTime.GetValue().GetReviveTime(Progress().currentPack.GetValue().packDifficulty);
}

int Reviver::ReviveCost() { return Progress().reviveTime.GetValue().reviveCost; }

void Reviver::SendReviveSignal() {
  Signal::Get<ExtraTimeSignal>().Dispatch(ReviveSeconds());
  Signal::Get<LevelPackRevivedSignal>().Dispatch(Progress().currentPack.GetValue());
}

void Reviver::Revive(const Tracked& owner, std::string designEvent) {
  // The seconds are worked out when the delay ends, not at the click.
  delayTween = Tween::DelayedCall(&owner, extraTimeVFXDelay, &SendReviveSignal);
  OnExtraTimeAdded.Dispatch();
  DesignEvent(std::move(designEvent)).Send();
}

void KeepPlayingCoinButton::Init() { button.OnClick().AddListener(this, &KeepPlayingCoinButton::Clicked); }

void KeepPlayingCoinButton::ResetObject() {
  // Otherwise a button that has been reset could still add time to a pack.
  delayTween.Kill();
  button.OnClick().RemoveListeners(this);
}

void KeepPlayingCoinButton::UpdateState() {
  const bool isFreePack = Progress().currentPack.GetValue().packIndex < kFreePacks;
  // Each of the two buttons decides for itself: pack index 3 shows the free one, index 4 the paid
  // one.
  button.GetObject().SetActive(isFreePack == IsFreeButton());
  if (costLabel) costLabel->SetText(std::to_string(ReviveCost()));
}

void KeepPlayingCoinButton::ClickFree() { Revive(*this, "FailedLevel:Revive:Coin"); }

void KeepPlayingCoinButton::ClickPaid() {
  // When coins are short, nothing is spent and the coin pack opens instead.
  if (!HasCoinsOrOfferPack(ReviveCost(), PopupScreen::OutOfTime)) return;
  SpendCoins("OutOfTime", ReviveCost());
  ClickFree();
}

void KeepPlayingAdButton::ResetObject() {
  delayTween.Kill();
  AdOfferButton::ResetObject();
}

}  // namespace tavrin
