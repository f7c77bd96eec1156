/*
 * Joins the end of a level to the pack's progress and to the popups that follow, and keeps the
 * count of attempts at a pack. Init reads the current level, so that must be set beforehand, and
 * it subscribes only when the gate is open. ResetObject undoes the subscription, which is why Init
 * is needed again for the next level.
 */
#include "gameplay/flow/level_progression.h"

#include <stdexcept>

#include "core/popups/popup_screen.h"
#include "core/signals/level_signals.h"
#include "state/progress/level_pack_manager.h"
#include "state/progress/play_records.h"

namespace tavrin {

void LevelProgression::Init() {
  const LevelInformation& level = Progress().currentLevel.GetValue();
  levelCompleted = false;
  unlocked = !level.isFreePlay && Unlockables().IsUnlocked(config.unlockableItem, level.packIndex);
  if (!unlocked) return;

  Signal::Get<ResetLevelSignal>().AddListener(this, &LevelProgression::ResetObject);
  Signal::Get<LevelPackFailedSignal>().AddListener(this, &LevelProgression::PackFailed);
  Signal::Get<LevelCompletedSignal>().AddListener(this, &LevelProgression::LevelCompleted);
}

void LevelProgression::ResetObject() {
  // A popup still waiting must not open over whatever follows the level.
  popupWait.Kill();
  Signal::RemoveListeners<ResetLevelSignal, LevelPackFailedSignal, LevelCompletedSignal>(this);
}

void LevelProgression::LevelCompleted(const LevelInformation& level) {
  // Set first, so that a pack failure arriving after the level is solved brings up no OutOfTime
  // popup. One that is already open is hidden further down.
  levelCompleted = true;
  if (level.type == LevelType::DailyChallenge) {
    popupWait = Tween::DelayedCall(this, config.waitForScoreScreen, [] { Show(PopupScreen::ChallengeScoreScreen); });
    popupWait.SetRealTime(false);
    throw std::logic_error("Completing a daily challenge is not implemented");
  }

  LevelPackManager::LevelCompleted();
  popupWait = Tween::DelayedCall(this, config.waitForPuzzleComplete, [] { Show(PopupScreen::PuzzleComplete); });
  Hide(PopupScreen::OutOfTime);
}

void LevelProgression::PackFailed() {
  if (!levelCompleted) Show(PopupScreen::OutOfTime);
}

void LevelPackAttemptCalculator::Init() {
  Signal::Get<LevelPackStartSignal>().AddListener(this, &LevelPackAttemptCalculator::LevelPackStarted);
}

void LevelPackAttemptCalculator::ResetObject() { Signal::RemoveListeners<LevelPackStartSignal>(this); }

int LevelPackAttemptCalculator::AttemptCount() const { return PlayRecords().attemptCount.GetValue(); }

void LevelPackAttemptCalculator::LevelPackStarted(const LevelPackInfo& pack) {
  PlayRecordSettings& records = PlayRecords();
  // Compared before the record is overwritten. With another pack played before, starting packs 4,
  // 4, 5, 4 gives the counts 1, 2, 1, 1.
  const bool samePack = records.lastPlayedPackIndex.GetValue() == pack.packIndex;
  records.attemptCount.SetValue(samePack ? AttemptCount() + 1 : 1);
  records.lastPlayedPackIndex.SetValue(pack.packIndex);
}

}  // namespace tavrin
