/*
 * Completes a goal for its price, then hands out the gift through signals, for each resource one
 * to the wallet and one to analytics.
 */
#include "town/buildings/goal_purchase.h"

#include "core/signals/wallet_signals.h"
#include "state/town/game_area_goals_manager.h"

namespace tavrin {
namespace {

template <class AddSignal, class AnalyticsSignal>
void Give(GoalReward::Value value, std::string_view item) {
  // A disabled reward sends neither signal, so analytics gets no entry for it.
  if (!value.IsEnabled()) return;
  Signal::Get<AddSignal>().Dispatch(value.Amount());
  Signal::Get<AnalyticsSignal>().Dispatch({ResourceSourceID::Town, std::string(item), value.Amount()});
}

}  // namespace

bool BuyGoal(const Goal& goal, int shownCost) {
  // The order matters: `CompleteGoal` changes the state, so it runs last, after the price and the
  // balance have passed, and the gift depends on its success.
  if (goal.Cost() != shownCost || !HasEnoughCurrency(goal) || !GameAreaGoalsManager::CompleteGoal(goal)) return false;
  GiveGoalReward(goal.Reward(), "BuildingGift");
  return true;
}

void GiveGoalReward(const GoalReward& reward, std::string_view item) {
  Give<AddCoinSignal, AddCoinAnalyticsSignal>(reward.CoinReward(), item);
  Give<AddHintPowerupSignal, AddHintAnalyticsSignal>(reward.HintReward(), item);
}

}  // namespace tavrin
