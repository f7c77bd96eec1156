/*
 * Keeps the heart count and refills it over time. Requests to add or use hearts arrive as signals
 * and end in ChangeHearts(), which writes the setting; its change raises another signal that
 * starts or stops the refill clock. Refills are measured from a stored moment, so time spent with
 * the game closed counts too.
 */
#include "state/wallet/hearts_manager.h"

#include "core/signals/wallet_signals.h"
#include "core/timing/stored_moment.h"
#include "engine/time/time.h"

namespace tavrin {
namespace {

using Seconds = std::chrono::duration<double>;

// The refill settings can be replaced from outside. These readers keep any value from stalling the clock.

int MissingHearts() {
  // Hearts beyond the refill limit count as none missing: with a limit of 5 and 7 hearts, the
  // result is 0.
  const int full = std::clamp(Wallet().maxHeartToRefill.GetValue(), 0, HeartsManager::MAX_HEARTS);
  return full - std::clamp(HeartsManager::Hearts(), 0, full);
}

std::chrono::microseconds RefillPeriod() {
  constexpr double kLongest = 365.0 * 24 * 60 * 60;
  const double seconds = Wallet().refillTime.GetValue() * 60.0;
  // A setting of 30 gives 1800 seconds, and 0 or less gives 1. The period must stay positive, or
  // the catch-up loop could never move past the present.
  return std::chrono::round<std::chrono::microseconds>(Seconds(seconds > 1 ? std::min(seconds, kLongest) : 1));
}

StoredMoment LastChangeSetting() { return {Wallet().lastHeartChangeUTC, MomentForm::FileTime}; }
WallTime LastChange() { return LastChangeSetting().Get(); }
void SetLastChange(WallTime moment) { LastChangeSetting().Set(moment); }

void ChangeHearts(std::int64_t by) {
  Wallet().hearts.SetValue(
      static_cast<int>(std::clamp<std::int64_t>(HeartsManager::Hearts() + by, 0, HeartsManager::MAX_HEARTS)));
}

}  // namespace

void HeartsRefillManager::Init() {
  timeRemaining = 0;
  active = MissingHearts() > 0;
  if (active) {
    if (Wallet().lastHeartChangeUTC.GetValue() == 0) SetLastChange(Time::UtcNow());
    CheckRefillSinceLastSession();
    clock = StartRoutine(RefillClock());
  }
  // Listening begins after the catch-up, whose refills would otherwise find no clock running and
  // start one from HeartValueChanged().
  Signal::Get<HeartValueChangedSignal>().AddListener(this, &HeartsRefillManager::HeartValueChanged);
}

void HeartsRefillManager::ResetObject() {
  clock.Stop();
  Signal::Get<HeartValueChangedSignal>().RemoveListeners(this);
}

Seconds HeartsRefillManager::GetTimeUntilAllHeartsRefilled() const {
  if (MissingHearts() == 0) return {};
  return TimeLeft(LastChange(), RefillPeriod() * MissingHearts());
}

// Each refill moves the stored moment by exactly one period, so the remainder is kept. With a
// period of 30 minutes and 70 gone by, two refills are made and 10 minutes count towards the next.
void HeartsRefillManager::CheckRefillSinceLastSession() {
  while (active && LastChange() + RefillPeriod() < Time::UtcNow()) Refill(LastChange() + RefillPeriod());
}

Routine HeartsRefillManager::RefillClock() {
  while (active) {
    const WallTime last = LastChange();
    timeRemaining = static_cast<float>(TimeLeft(last, RefillPeriod()).count());
    if (timeRemaining > 0) {
      co_await WaitRealSeconds(0.5f);
    } else {
      Refill(last + RefillPeriod());
    }
  }
  timeRemaining = 0;
}

void HeartsRefillManager::Refill(WallTime due) {
  Signal::Get<HeartRefilledSignal>().Dispatch(std::max(RefillValue().GetValue(), 1));
  active = MissingHearts() > 0;
  // The due moment is stored, not the present one, so a late check does not lengthen the next
  // wait.
  SetLastChange(due);
}

void HeartsRefillManager::HeartValueChanged() {
  active = MissingHearts() > 0;
  if (!active) {
    timeRemaining = 0;
    // Only a clock that stood still starts a new period. Using another heart while it runs keeps
    // the progress already made.
    clock.Stop();
  } else if (!clock.IsRunning()) {
    SetLastChange(Time::UtcNow());
    clock = StartRoutine(RefillClock());
  }
}

void HeartsManager::InitManager() {
  Signal::Get<AddHeartSignal>().AddListener(this, ChangeHearts);
  Signal::Get<UseHeartSignal>().AddListener(this, [](std::int64_t amount) { ChangeHearts(-amount); });
  Signal::Get<HeartRefilledSignal>().AddListener(this, ChangeHearts);
  HeartSetting().OnChange.AddListener(this, [](int hearts) {
    if (hearts >= 0) Signal::Get<HeartValueChangedSignal>().Dispatch(std::min(hearts, MAX_HEARTS));
  });
  // The listeners above must be in place by now, since Init() may dispatch refills at once.
  refillManager = GetObject().Add<HeartsRefillManager>();
  refillManager->Init();
}

void HeartsManager::ResetObject() {
  if (refillManager) refillManager->ResetObject();
  Signal::RemoveListeners<AddHeartSignal, UseHeartSignal, HeartRefilledSignal>(this);
  HeartSetting().OnChange.RemoveListeners(this);
}

}  // namespace tavrin
