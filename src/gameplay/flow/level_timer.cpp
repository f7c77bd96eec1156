/*
 * Adds up frame time while a timed level is in play and fails the pack when the limit and its
 * grace have run out. Signals set three separate conditions, that the pack is timed, that the
 * clock is started and that the game is not paused, and time passes only when all three hold.
 * Stopping leaves the elapsed and allocated times untouched, so they can still be read afterwards.
 */
#include "gameplay/flow/level_timer.h"

#include "core/popups/popup_screen.h"
#include "core/signals/application_signals.h"
#include "core/signals/level_signals.h"
#include "engine/time/time.h"
#include "gameplay/flow/flow_events.h"
#include "state/progress/progress_settings.h"

namespace tavrin {

void LevelTimer::Init() {
  FlowEvents().startTimer.AddListener(this, &LevelTimer::StartTimer);
  FlowEvents().nextLevelTimerStart.AddListener(this, &LevelTimer::StartTimer);
  Signal::Get<GameStateSignal>().AddListener(this, [this](GameState state) { paused = state != GameState::Playing; });
  Signal::Get<LevelPackStartSignal>().AddListener(this, &LevelTimer::PackStarted);
  Signal::Get<LevelPackFailedSignal>().AddListener(this, &LevelTimer::Stop);
  Signal::Get<LevelPackCompletedSignal>().AddListener(this, &LevelTimer::Stop);
  Signal::Get<StartLevelSignal>().AddListener(this, &LevelTimer::LevelStarted);
  Signal::Get<LevelCompletedSignal>().AddListener(this, &LevelTimer::LevelCompleted);
  Signal::Get<ExtraTimeSignal>().AddListener(this, &LevelTimer::ExtraTimeAdded);
  // A level that is quit is neither completed nor failed.
  Signal::Get<ResetLevelSignal>().AddListener(this, &LevelTimer::Stop);
}

void LevelTimer::ResetObject() {
  paused = unlocked = active = false;
  FlowEvents().startTimer.RemoveListeners(this);
  FlowEvents().nextLevelTimerStart.RemoveListeners(this);
  Signal::RemoveListeners<GameStateSignal, LevelPackStartSignal, LevelPackFailedSignal, LevelPackCompletedSignal,
                          StartLevelSignal, LevelCompletedSignal, ExtraTimeSignal, ResetLevelSignal>(this);
}

void LevelTimer::OnLateUpdate() {
  if (!unlocked || !active || paused) return;
  elapsedTime += Time::Delta();
  // With a limit of 60 the pack fails once 60.5 is passed, so TimeLeft can be negative. The
  // dispatch also reaches Stop, which keeps the failure from being sent again on the next frame.
  if (elapsedTime > allocatedTime + kGraceSeconds) {
    Signal::Get<LevelPackFailedSignal>().Dispatch(Progress().currentPack.GetValue());
  }
}

void LevelTimer::PackStarted() {
  paused = false;
  Rewind();
}

void LevelTimer::LevelStarted(const LevelInformation& level) {
  levelOver = false;
  // The first level decides for the whole pack whether it is timed. Its times were already set by
  // PackStarted, so only later levels are rewound here.
  if (level.levelIndex == 0) {
    unlocked = !level.isFreePlay && Unlockables().IsUnlocked(unlockableItem, level.packIndex);
    if (unlocked) Show(PopupScreen::LevelTimer);
  } else if (unlocked) {
    Rewind();
  }
}

void LevelTimer::LevelCompleted() {
  Stop();
  levelOver = true;
  // Without a clock there is no time to spare.
  Progress().allowedLevelTime.SetValue(unlocked ? allocatedTime : 0);
  // Written for an untimed pack too, where it goes with an allowed time of zero.
  Progress().levelCompletionTime.SetValue(elapsedTime);
}

void LevelTimer::ExtraTimeAdded(int seconds) {
  allocatedTime += static_cast<float>(seconds);
  // Sets a clock going again that the failure had stopped: 60 seconds with 60.5 elapsed plus 30
  // leaves 29.5.
  active = allocatedTime > 0;
}

void LevelTimer::Rewind() {
  // The limit depends on the current pack, which must be set before a rewind. Extra time from the
  // level before is dropped.
  const LevelPackInfo& pack = Progress().currentPack.GetValue();
  elapsedTime = 0;
  allocatedTime = static_cast<float>(Progress().levelTimes.GetValue().GetTime(pack.packIndex, pack.packDifficulty));
}

}  // namespace tavrin
