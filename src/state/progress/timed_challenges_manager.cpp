/*
 * Numbers local days and weeks from StartWeek, and records which difficulties were completed in
 * one such period. A record belongs to a single period number, so moving it to another empties it.
 */
#include "state/progress/timed_challenges_manager.h"

#include <algorithm>

#include "core/log/debug_log.h"
#include "core/signals/level_signals.h"
#include "engine/time/time.h"

namespace tavrin {
namespace {

namespace chrono = std::chrono;

// The offset is added to UTC, so that rounding down to days lands on local midnight.
chrono::local_time<chrono::microseconds> LocalNow() {
  return chrono::local_time<chrono::microseconds>(Time::UtcNow().time_since_epoch() + Time::LocalOffset());
}

}  // namespace

void TimedChallegenesSave::UpdateTimeCount(int t) {
  // Stores the new number and compares the old one with it. Any difference clears the list, even a
  // step back.
  if (std::exchange(timeCount, t) != t) completedChallenges.clear();
}

bool TimedChallegenesSave::IsChallengeCompleted(ChallengeDifficulty difficulty) const {
  return std::ranges::count(completedChallenges, difficulty) > 0;
}

bool TimedChallegenesSave::SetChallengeCompleted(ChallengeDifficulty difficulty) {
  if (IsChallengeCompleted(difficulty)) return false;
  completedChallenges.push_back(difficulty);
  return true;
}

void TimedChallegenesSave::Merge(const TimedChallegenesSave& other) {
  // On equal numbers this record stays as it is; the two lists are not joined.
  if (other.timeCount > timeCount) *this = other;
}

std::string TimedChallegenesSave::ToString() const {
  std::string text = fmt::format("TimeCount = {} Completed =[", timeCount);
  for (const ChallengeDifficulty difficulty : completedChallenges) text += fmt::format(" {},", difficulty);
  return text + "]";
}

int TimedChallengesManager::GetTimeCount(TimedChallengeMode mode) {
  // The division drops the part of a day. On 15 January 2022 at 13:00 it gives 13 days, which is
  // week 1.
  const auto days = static_cast<int>((LocalNow() - StartWeek) / chrono::days(1));
  if (mode == TimedChallengeMode::Daily) return days;
  if (mode == TimedChallengeMode::Weekly) return days / 7;
  throw std::invalid_argument(
      fmt::format("[{}]: Unknown timed challenge mode : {}", Logs().TimedChallenges.ID(), mode));
}

void TimedChallengesManager::CompletedChallenge(TimedChallengeMode mode, ChallengeDifficulty difficulty) {
  Signal::Get<TimedChallengeCompletedSignal>().Dispatch(mode, difficulty);
}

Routine TimedChallengesManager::DayClock() {
  while (true) {
    const auto now = LocalNow();
    const auto midnight = chrono::floor<chrono::days>(now) + chrono::days(1);
    // Whole seconds are rounded down, so one is added to land past midnight: with 29.5 seconds
    // left it waits 30. The wait is worked out afresh on each pass, so errors do not add up.
    co_await WaitRealSeconds(static_cast<float>((midnight - now) / chrono::seconds(1) + 1));
  }
}

}  // namespace tavrin
