/*
 * Reports how packs start, fail, are revived, completed or abandoned, and how hints are used in
 * them. The hooks are called by the base pack collector, and two collectors add one signal of
 * their own. They share the play records: the hint collector keeps the count for the pack, and the
 * pack collector reads it when the pack ends. Time left and attempts come from the live timer and
 * attempt counter.
 */
#include "gameplay/flow/pack_collectors.h"

#include "core/settings/game_setting_extensions.h"
#include "core/signals/level_signals.h"
#include "gameplay/board/board_signals.h"
#include "gameplay/flow/level_collectors.h"
#include "gameplay/flow/level_progression.h"
#include "gameplay/flow/level_timer.h"
#include "gameplay/level/in_game_reference_manager.h"
#include "services/analytics/game_stats_events.h"
#include "state/progress/play_records.h"
#include "state/progress/progress_settings.h"

namespace tavrin {
namespace {

using enum ProgressionEvent::ProgressionType;

int CurrentLevelNumber() { return Progress().currentLevel.GetValue().levelIndex + 1; }
float TimeLeft() { return InGameReferenceManager::LevelTimer().TimeLeft(); }

// Sent for each pack index, as PACK_CUTOFF is not applied here.
void SendPackEvent(ProgressionEvent::ProgressionType type, LevelType mode, int packIndex, const CustomFields& fields) {
  ProgressionEvent::Create_P3(type, ModeName(mode), "Level", std::to_string(packIndex + 1)).Send(fields);
}

// Takes the pack as an index but the level as a number already counted from 1: index 2 and number
// 4 make "name:3:4".
void SendDesignEvent(std::string_view name, int packIndex, int levelNumber, const CustomFields& fields = {}) {
  if (packIndex < PACK_CUTOFF) DesignEvent(fmt::format("{}:{}:{}", name, packIndex + 1, levelNumber)).Send(fields);
}

// Works on its own copy of the fields, so a caller can pass a temporary and use the result
// directly.
CustomFields WithHints(CustomFields fields) {
  const int hints = PlayRecords().hintsUsedInPack.GetValue();
  fields["HintsUsed"] = hints;
  fields["AnyHintUsed"] = hints > 0 ? "True" : "False";
  return fields;
}

}  // namespace

void LevelPackFailedDataCollection::PackStarted(LevelPackInfo) { PlayRecords().lastLevelFailed.SetValue(false); }

// A revival does not clear this. The flag stays true until the pack is completed or a pack is
// started.
void LevelPackFailedDataCollection::PackFailed(LevelPackInfo) { PlayRecords().lastLevelFailed.SetValue(true); }

void LevelPackFailedDataCollection::PackCompleted(LevelPackInfo) { PlayRecords().lastLevelFailed.SetValue(false); }

void LevelPackStatsDataCollection::Init() {
  BaseLevelPackDataCollector::Init();
  Signal::Get<QuitLevelFromPauseMenuSignal>().AddListener(this, &LevelPackStatsDataCollection::QuitMidLevelPack);
}

void LevelPackStatsDataCollection::ResetObject() {
  BaseLevelPackDataCollector::ResetObject();
  Signal::RemoveListeners<QuitLevelFromPauseMenuSignal>(this);
}

void LevelPackStatsDataCollection::PackStarted(LevelPackInfo pack) {
  SendPackEvent(Start, pack.packType, pack.packIndex, {{"Difficulty", ToString(pack.packDifficulty)}});
}

void LevelPackStatsDataCollection::PackFailed(LevelPackInfo pack) {
  // The name holds a separator itself, so this event has one part more than the others:
  // "FailedLevel:Level:3:2".
  SendDesignEvent("FailedLevel:Level", pack.packIndex, CurrentLevelNumber());
}

void LevelPackStatsDataCollection::PackRevived(LevelPackInfo pack) {
  SendDesignEvent("ExtraTime", pack.packIndex, CurrentLevelNumber(),
                  {{"Difficulty", ToString(pack.packDifficulty)}, {"LevelType", ToString(pack.packType)}});
}

void LevelPackStatsDataCollection::PackCompleted(LevelPackInfo pack) {
  CustomFields fields;
  // For other types the difficulty goes out only with the start, and with a failure that ends in
  // quitting.
  if (pack.packType == LevelType::Infinite) fields["Difficulty"] = ToString(pack.packDifficulty);
  // The count includes the current start, so a pack cleared at the first go sends 1.
  fields["Retries"] = InGameReferenceManager::LevelAttempt().AttemptCount();
  // Still valid after the timer has stopped, since stopping keeps its times.
  fields["TimeLeft"] = TimeLeft();
  SendPackEvent(End, pack.packType, pack.packIndex, WithHints(fields));
}

void LevelPackStatsDataCollection::FailedAndQuitPack(LevelInformation level) {
  // The level information passed in is not used for the difficulty; it is taken from the current
  // pack, which must still be the one being quit.
  const PackDifficulty difficulty = Progress().currentPack.GetValue().packDifficulty;
  SendPackEvent(Fail, level.type, level.packIndex,
                WithHints({{"Difficulty", ToString(difficulty)}, {"Puzzle", CurrentLevelNumber()}}));
}

void LevelPackStatsDataCollection::QuitMidLevelPack(const LevelInformation& level) {
  // The number comes from the level in the signal, not from the current level setting.
  SendDesignEvent("QuitMidLevel", level.packIndex, level.levelIndex + 1);
}

void PowerupDataCollection::Init() {
  BaseLevelPackDataCollector::Init();
  Signal::Get<ShowHintSignal>().AddListener(this, &PowerupDataCollection::HintShown);
}

void PowerupDataCollection::ResetObject() {
  BaseLevelPackDataCollector::ResetObject();
  Signal::RemoveListeners<ShowHintSignal>(this);
}

// Only the pack's count restarts; the total runs on across packs.
void PowerupDataCollection::PackStarted(LevelPackInfo) { PlayRecords().hintsUsedInPack.SetValue(0); }

void PowerupDataCollection::HintShown() {
  Add(PlayRecords().totalHintsUsed, 1);
  // Raised as the hint is shown, so a pack that ends later reports this hint too.
  Add(PlayRecords().hintsUsedInPack, 1);
  ResourceEvent(ResourceItemID::Hints).Used(ResourceSourceID::Gameplay, "HintButton", 1);
  // The records and the resource event cover all packs, whereas this one stops at the cutoff.
  SendDesignEvent("HintUsed", Progress().currentLevel.GetValue().packIndex, CurrentLevelNumber(),
                  {{"TimeLeft", TimeLeft()}});
}

}  // namespace tavrin
