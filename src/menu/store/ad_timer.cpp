#include "menu/store/ad_timer.h"

#include "core/numbers/time_span_extensions.h"
#include "engine/time/time.h"

namespace tavrin {
namespace {

std::int64_t UnixNow() { return std::chrono::floor<std::chrono::seconds>(Time::UtcNow()).time_since_epoch().count(); }

}  // namespace

void AdTimer::Shown() {
  UpdateTimerState();
  if (isTimerActive) StartTimer();
}

void AdTimer::Used() {
  config.lastUsedValue->SetValue(UnixNow());
  UpdateTimerState();
  StartTimer();
}

void AdTimer::StartTimer() {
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
  const std::int64_t last = config.lastUsedValue->GetValue();
  const double cooldown = config.cooldownTimeValue->GetValue() * 60.0;
  const double left = last > 0 ? cooldown - static_cast<double>(UnixNow() - last) : 0;
  isTimerActive = left > 0;
  config.timerObject->SetActive(isTimerActive);
  if (!isTimerActive) return;
  for (TextLabel* label : config.timerLabels) label->SetText(ToStandardFormat(std::chrono::duration<double>(left)));
}

}  // namespace tavrin
