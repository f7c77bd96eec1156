/*
 * Turns level signals into analytics events about starts, completions, refused ribbons, time left
 * and levels given up. The base collector subscribes to the start and completion signals, drops
 * free play and hands the rest to virtual hooks, which the concrete collectors fill with calls to
 * the small senders at the top. A collector with a signal of its own extends both Init and
 * ResetObject and calls the base version in each, or it would miss the shared signals or stay
 * subscribed to them.
 */
#include "gameplay/flow/level_collectors.h"

#include <algorithm>

#include "core/signals/level_signals.h"
#include "gameplay/flow/level_timer.h"
#include "gameplay/flow/pack_collectors.h"
#include "gameplay/level/in_game_reference_manager.h"
#include "gameplay/ribbon/ribbon_signals.h"
#include "services/analytics/game_stats_events.h"
#include "state/progress/level_pack_manager.h"

namespace tavrin {
namespace {

using enum ProgressionEvent::ProgressionType;

// The highest count sent as a number: 10 refusals give "10", 11 give "10Plus".
constexpr int kMostErrors = 10;

// Pack index 2, level index 0 and value "4" make "name:3:1:4". Pack index 49 is the last one sent.
void SendLevelEvent(std::string_view name, const LevelInformation& level, const std::string& value) {
  if (level.packIndex >= PACK_CUTOFF) return;
  DesignEvent(fmt::format("{}:{}:{}:{}", name, level.packIndex + 1, level.levelIndex + 1, value)).Send();
}

// The count serves as a membership test. With only index 0 in the list, the third level of the
// first pack sends "Level_1_3" and a level of the second pack sends nothing.
void SendFtueEvent(ProgressionEvent::ProgressionType type, const LevelInformation& level) {
  if (std::ranges::count(LevelFtueDataCollection::FTUE_PACKS, level.packIndex) == 0) return;
  ProgressionEvent::Create_P2(type, "Ftue", fmt::format("Level_{}_{}", level.packIndex + 1, level.levelIndex + 1))
      .Send();
}

// The cutoff and the mode come from the level passed in.
void SendPuzzleEvent(ProgressionEvent::ProgressionType type, const LevelInformation& level,
                     const CustomFields& fields = {}) {
  if (level.packIndex >= PACK_CUTOFF) return;
  // The name follows the manager's position at the moment of sending, not the level argument, so
  // the two must still agree when this runs.
  const std::string puzzle = fmt::format("{}-{}", LevelPackManager::CurrentLevelPackInfo().packIndex + 1,
                                         LevelPackManager::CurrentLevelIndex() + 1);
  ProgressionEvent::Create_P3(type, ModeName(level.type), "Puzzle", puzzle).Send(fields);
}

}  // namespace

std::string ModeName(LevelType type) {
  if (type == LevelType::Normal) return "NormalMode";
  return type == LevelType::Infinite ? "InfiniteMode" : "";
}

void BaseLevelDataCollector::Init() {
  Signal::Get<StartLevelSignal>().AddListener(this, [this](const LevelInformation& level) {
    if (!level.isFreePlay) LevelStarted(level);
  });
  Signal::Get<LevelCompletedSignal>().AddListener(this, [this](const LevelInformation& level) {
    if (!level.isFreePlay) LevelCompleted(level);
  });
}

void BaseLevelDataCollector::ResetObject() { Signal::RemoveListeners<StartLevelSignal, LevelCompletedSignal>(this); }

void LevelErrorStatsDataCollector::Init() {
  BaseLevelDataCollector::Init();
  // Counts across the whole level, since the start hook is what sets it back to zero.
  Signal::Get<RibbonConnectedToInvalidExitSignal>().AddListener(this, [this] { ++errorCount; });
}

void LevelErrorStatsDataCollector::ResetObject() {
  BaseLevelDataCollector::ResetObject();
  Signal::RemoveListeners<RibbonConnectedToInvalidExitSignal>(this);
}

void LevelErrorStatsDataCollector::LevelCompleted(const LevelInformation& level) {
  SendLevelEvent("LevelError", level, errorCount <= kMostErrors ? std::to_string(errorCount) : "10Plus");
}

void LevelFtueDataCollection::LevelStarted(const LevelInformation& level) { SendFtueEvent(Start, level); }

void LevelFtueDataCollection::LevelCompleted(const LevelInformation& level) { SendFtueEvent(End, level); }

void LevelStatsDataCollector::Init() {
  BaseLevelDataCollector::Init();
  Signal::Get<QuitLevelAfterFailSignal>().AddListener(this, &LevelStatsDataCollector::QuitAfterFail);
}

void LevelStatsDataCollector::ResetObject() {
  BaseLevelDataCollector::ResetObject();
  Signal::RemoveListeners<QuitLevelAfterFailSignal>(this);
}

void LevelStatsDataCollector::LevelStarted(const LevelInformation& level) { SendPuzzleEvent(Start, level); }

void LevelStatsDataCollector::LevelCompleted(const LevelInformation& level) { SendPuzzleEvent(End, level); }

void LevelStatsDataCollector::QuitAfterFail(const LevelInformation& level) {
  CustomFields fields;
  // Only a normal level carries its time; other types send the event without the field.
  if (level.type == LevelType::Normal) fields["TimeLeft"] = InGameReferenceManager::LevelTimer().TimeLeft();
  SendPuzzleEvent(Fail, level, fields);
}

// Upper bounds are inclusive from 10 on: 4.9 gives "0_5", 5 and 10 both give "5_10", 10.1 gives
// "10_15", and anything over 30 gives "30Plus".
std::string LevelTimeStatsDataCollection::TimeBucket(float secondsLeft) {
  if (secondsLeft < 0) return "Invalid";
  if (secondsLeft < 5) return "0_5";
  for (int top = 10; top <= 30; top += 5) {
    if (secondsLeft <= static_cast<float>(top)) return fmt::format("{}_{}", top - 5, top);
  }
  return "30Plus";
}

void LevelTimeStatsDataCollection::LevelCompleted(const LevelInformation& level) {
  const float timeLeft = InGameReferenceManager::LevelTimer().TimeLeft();
  // A level solved at or past its limit, within the timer's grace, sends nothing, so "Invalid"
  // never leaves through here.
  if (timeLeft > 0) SendLevelEvent("LevelTimeRemaning", level, TimeBucket(timeLeft));
}

InGameDataCollector& AddInGameDataCollector(Object& object) {
  auto& collectors = object.Add<InGameDataCollector>();
  collectors.Add<LevelErrorStatsDataCollector>();
  collectors.Add<LevelFtueDataCollection>();
  collectors.Add<LevelPackFailedDataCollection>();
  collectors.Add<LevelPackStatsDataCollection>();
  collectors.Add<LevelStatsDataCollector>();
  collectors.Add<LevelTimeStatsDataCollection>();
  collectors.Add<PowerupDataCollection>();
  return collectors;
}

}  // namespace tavrin
