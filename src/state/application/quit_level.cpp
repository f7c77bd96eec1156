#include "state/application/quit_level.h"

#include "core/signals/application_signals.h"
#include "core/signals/level_signals.h"
#include "engine/time/task.h"

namespace tavrin::QuitLevel {

namespace {

Task<> Delay(float seconds) { co_await WaitSeconds(seconds); }

/// Started by the first quit and shared by all.
struct QuarterSecond {
  Task<> delay = Delay(0.25f);
};

Task<> QuitSequence() {
  Signal::Get<GameStateSignal>().Dispatch(GameState::InMenu);
  co_await PerRun<QuarterSecond>().delay;
  Signal::Get<ResetLevelSignal>().Dispatch();
}

}  // namespace

void Quit() { QuitSequence(); }

}  // namespace tavrin::QuitLevel
