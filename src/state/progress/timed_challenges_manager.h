#pragma once

#include <chrono>

#include "core/game/challenges.h"
#include "core/scenes/singleton.h"

namespace tavrin {

/// The challenges that were completed in one day or week.
class TimedChallegenesSave final {
 public:
  int CurrentTimeCount() const { return timeCount; }
  void SetCurrentTimeCount(int value) { timeCount = value; }
  /// Another period forgets the completed challenges.
  void UpdateTimeCount(int t);

  bool HasData() const { return !completedChallenges.empty(); }
  bool IsChallengeCompleted(ChallengeDifficulty difficulty) const;
  /// False if it was completed before.
  bool SetChallengeCompleted(ChallengeDifficulty difficulty);
  /// The later period wins.
  void Merge(const TimedChallegenesSave& other);
  std::string ToString() const;

  static constexpr std::string_view kTypeTag = "TimedChallengesSave";
  void Fields(auto& field) {
    field("timeCount", timeCount);
    field("completedChallenges", completedChallenges);
  }

 private:
  int timeCount = 0;
  std::vector<ChallengeDifficulty> completedChallenges;
};

/// Numbers the periods of the daily and weekly challenges. They cannot be played yet, so none is ever on record.
class TimedChallengesManager final : public Common::Singleton<TimedChallengesManager> {
 public:
  /// Where the first period begins, in local time.
  static constexpr std::chrono::local_days StartWeek{std::chrono::year{2022} / 1 / 2};

  /// The whole days or weeks since `StartWeek`. Throws for any other mode.
  static int GetTimeCount(TimedChallengeMode mode);
  static bool IsChallengeCompleted(TimedChallengeMode, ChallengeDifficulty) { return false; }
  static void CompletedChallenge(TimedChallengeMode mode, ChallengeDifficulty difficulty);

  static Event<>& OnChange() { return Instance()->changed; }
  void SaveChanged(const TimedChallegenesSave&) { changed.Dispatch(); }

  void ResetObject() override {}

 private:
  void InitManager() override { StartRoutine(DayClock()); }
  /// Wakes just after each local midnight.
  Routine DayClock();

  Event<> changed;
};

}  // namespace tavrin
