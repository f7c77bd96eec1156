#pragma once

#include <chrono>

#include "core/scenes/singleton.h"
#include "state/wallet/wallet_settings.h"

namespace tavrin {

/// Gives hearts back by the wall clock, also for the time in which the game was closed.
class HeartsRefillManager final : public Component {
 public:
  void Init();
  void ResetObject();

  IntGameSetting& RefillValue() const { return Wallet().refillValue; }
  FloatGameSetting& RefillTime() const { return Wallet().refillTime; }
  /// Whether hearts are missing.
  bool Active() const { return active; }
  /// Seconds until the next refill, renewed twice a second; 0 while the clock stands.
  float TimeRemaining() const { return timeRemaining; }
  /// Counts one heart to a refill.
  std::chrono::duration<double> GetTimeUntilAllHeartsRefilled() const;

 private:
  void CheckRefillSinceLastSession();
  Routine RefillClock();
  void HeartValueChanged();
  void Refill(WallTime due);

  RoutineHandle clock;
  float timeRemaining = 0;
  bool active = false;
};

/// Keeps the player's lives within 0..`MAX_HEARTS`.
class HeartsManager final : public Common::Singleton<HeartsManager> {
 public:
  static constexpr int MAX_HEARTS = 5;

  static IntGameSetting& HeartSetting() { return Wallet().hearts; }
  static int Hearts() { return HeartSetting().GetValue(); }
  static HeartsRefillManager& RefillManager() { return *Instance()->refillManager; }

  void ResetObject() override;

 private:
  void InitManager() override;

  Handle<HeartsRefillManager> refillManager;
};

}  // namespace tavrin
