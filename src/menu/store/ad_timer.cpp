/*
 * Keeps an ad's cooldown on view from a stored time of last use. UpdateTimerState works out the
 * state, and a routine repeats it every half second until the time is up or the timer is stopped.
 */
#include "menu/store/ad_timer.h"

#include "core/numbers/time_span_extensions.h"
#include "core/timing/stored_moment.h"

namespace tavrin {

StoredMoment AdTimer::LastUsed() const { return {*config.lastUsedValue, MomentForm::UnixSeconds}; }

void AdTimer::Shown() {
  UpdateTimerState();
  if (isTimerActive) StartTimer();
}

void AdTimer::Used() {
  // The time must be stored before the update, since the routine ends at once if the timer is not
  // yet active.
  LastUsed().SetNow();
  UpdateTimerState();
  StartTimer();
}

void AdTimer::StartTimer() {
  // Stopping first keeps a second call from leaving two loops running.
  StopTimer();
  refresh = RoutineExtensions::Run(Refresh());
}

Routine AdTimer::Refresh() {
  while (isTimerActive) {
    co_await WaitSeconds(0.5f);
    UpdateTimerState();
  }
}

void AdTimer::UpdateTimerState() {
  // The setting is in minutes: 5 gives 300 seconds. A last use of 0 or less leaves no time, so the
  // timer is hidden.
  const std::chrono::duration<double> cooldown(config.cooldownTimeValue->GetValue() * 60.0);
  timeLeft = LastUsed().Raw() > 0 ? LastUsed().Left(cooldown) : std::chrono::duration<double>();
  isTimerActive = timeLeft.count() > 0;
  config.timerObject->SetActive(isTimerActive);
  if (!isTimerActive) return;
  for (TextLabel* label : config.timerLabels) label->SetText(ToStandardFormat(timeLeft));
}

}  // namespace tavrin
