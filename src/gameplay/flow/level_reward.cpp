/*
 * Waits for a pack's completion and pays by dispatching signals, so the balances are changed by
 * whoever listens. The amounts and the difficulty are read at that moment, which means the
 * settings must still describe the finished pack. A daily challenge earns nothing here.
 */
#include "gameplay/flow/level_reward.h"

#include "core/signals/level_signals.h"
#include "core/signals/wallet_signals.h"
#include "state/progress/progress_settings.h"
#include "state/progress/xp_manager.h"
#include "state/town/game_area_goals_manager.h"
#include "state/wallet/wallet_settings.h"

namespace tavrin {
namespace {

// Sends one amount twice, to the wallet and to analytics, so the two cannot differ.
template <class AddSignal, class AnalyticsSignal>
void Grant(int amount) {
  Signal::Get<AddSignal>().Dispatch(amount);
  Signal::Get<AnalyticsSignal>().Dispatch({ResourceSourceID::Gameplay, "LevelReward", amount});
}

/// A point for each pack, and a trophy's point on top for a hard one.
void GrantExperience() {
  const LevelPackInfo& pack = Progress().currentPack.GetValue();
  // A hard normal pack is worth 1 + 1 = 2 points, a hard infinite one 1.
  const int trophy = pack.packType == LevelType::Normal && pack.packDifficulty >= PackDifficulty::Hard ? 1 : 0;
  // Written even when zero, so the trophy of an earlier pack does not linger.
  Experience().trophyXPIncreased.SetValue(trophy);
  XPManager::AddXP(1 + trophy);
}

}  // namespace

void LevelReward::Init() { Signal::Get<LevelPackCompletedSignal>().AddListener(this, &LevelReward::PackCompleted); }

void LevelReward::ResetObject() { Signal::RemoveListeners<LevelPackCompletedSignal>(this); }

void LevelReward::PackCompleted() {
  if (Progress().currentLevel.GetValue().type == LevelType::DailyChallenge) return;

  Signal::Get<AddHeartSignal>().Dispatch(1);
  Grant<AddCoinSignal, AddCoinAnalyticsSignal>(Wallet().coinReward.GetValue());
  GrantExperience();

  const int stars = Wallet().starReward.GetValue();
  // Both conditions are needed: stars are still paid while the last area is unfinished.
  if (IsAreaMarkedCompleted(CurrentArea()) && IsLastGameArea(CurrentArea())) {
    Signal::Get<AddLeaderboardScore>().Dispatch(stars);
  } else {
    Grant<AddStarSignal, AddStarAnalyticsSignal>(stars);
  }
}

}  // namespace tavrin
