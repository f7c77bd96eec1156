#include "state/wallet/hearts_manager.h"

#include "core/signals/wallet_signals.h"
#include "core/timing/file_time.h"
#include "engine/time/time.h"

namespace tavrin {
namespace {

using Seconds = std::chrono::duration<double>;

// The refill settings can be replaced from outside. These readers keep any value from stalling the clock.

int MissingHearts() {
  const int full = std::clamp(Wallet().maxHeartToRefill.GetValue(), 0, HeartsManager::MAX_HEARTS);
  return full - std::clamp(HeartsManager::Hearts(), 0, full);
}

std::chrono::microseconds RefillPeriod() {
  constexpr double kLongest = 365.0 * 24 * 60 * 60;
  const double seconds = Wallet().refillTime.GetValue() * 60.0;
  return std::chrono::round<std::chrono::microseconds>(Seconds(seconds > 1 ? std::min(seconds, kLongest) : 1));
}

WallTime LastChange() { return FromFileTime(Wallet().lastHeartChangeUTC.GetValue()); }
void SetLastChange(WallTime moment) { Wallet().lastHeartChangeUTC.SetValue(ToFileTime(moment)); }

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
  Signal::Get<HeartValueChangedSignal>().AddListener(this, &HeartsRefillManager::HeartValueChanged);
}

void HeartsRefillManager::ResetObject() {
  clock.Stop();
  Signal::Get<HeartValueChangedSignal>().RemoveListeners(this);
}

Seconds HeartsRefillManager::GetTimeUntilAllHeartsRefilled() const {
  if (MissingHearts() == 0) return {};
  return std::max(Seconds(LastChange() + RefillPeriod() * MissingHearts() - Time::UtcNow()), Seconds());
}

void HeartsRefillManager::CheckRefillSinceLastSession() {
  while (active && LastChange() + RefillPeriod() < Time::UtcNow()) Refill(LastChange() + RefillPeriod());
}

Routine HeartsRefillManager::RefillClock() {
  while (active) {
    const WallTime next = LastChange() + RefillPeriod();
    timeRemaining = static_cast<float>(Seconds(next - Time::UtcNow()).count());
    if (timeRemaining > 0) {
      co_await WaitRealSeconds(0.5f);
    } else {
      Refill(next);
    }
  }
  timeRemaining = 0;
}

void HeartsRefillManager::Refill(WallTime due) {
  Signal::Get<HeartRefilledSignal>().Dispatch(std::max(RefillValue().GetValue(), 1));
  active = MissingHearts() > 0;
  SetLastChange(due);
}

void HeartsRefillManager::HeartValueChanged() {
  active = MissingHearts() > 0;
  if (!active) {
    timeRemaining = 0;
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
  refillManager = GetObject().Add<HeartsRefillManager>();
  refillManager->Init();
}

void HeartsManager::ResetObject() {
  if (refillManager) refillManager->ResetObject();
  Signal::RemoveListeners<AddHeartSignal, UseHeartSignal, HeartRefilledSignal>(this);
  HeartSetting().OnChange.RemoveListeners(this);
}

}  // namespace tavrin
