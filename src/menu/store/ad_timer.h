#pragma once

#include <vector>

#include "core/pooling/lifecycle_interfaces.h"
#include "core/settings/game_setting.h"
#include "core/timing/stored_moment.h"
#include "engine/canvas/text_label.h"
#include "state/application/routine_runner.h"

namespace tavrin {

/// The rest that a store's ad takes after it was watched. It runs on the wall clock, also while the game is closed, and
/// never lasts longer than the cooldown, whatever the clock did.
class AdTimer final : public Component, public virtual IReset {
 public:
  struct Config {
    /// Unix time; 0 or less for never.
    LongGameSetting* lastUsedValue = nullptr;
    /// Minutes.
    IntGameSetting* cooldownTimeValue = nullptr;
    /// Active while it runs.
    Object* timerObject = nullptr;
    std::vector<TextLabel*> timerLabels;
  };

  explicit AdTimer(Config config) : config(std::move(config)) {}

  void Init() { UpdateTimerState(); }
  void ResetObject() override { StopTimer(); }
  void Shown();
  void Hidden() { StopTimer(); }
  /// Starts the rest now.
  void Used();

  bool IsTimerActive() const { return isTimerActive; }
  /// As last shown: never more than the cooldown.
  std::chrono::duration<double> TimeLeft() const { return timeLeft; }

 private:
  void StartTimer();
  void StopTimer() { refresh.Stop(); }
  Routine Refresh();
  void UpdateTimerState();
  StoredMoment LastUsed() const;

  Config config;
  CustomRoutine refresh;
  bool isTimerActive = false;
  std::chrono::duration<double> timeLeft{};
};

}  // namespace tavrin
