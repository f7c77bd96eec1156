#pragma once

#include "core/game/resources.h"
#include "core/signals/signal.h"

namespace tavrin {

// An Add or Use signal asks the currency's manager for the change, which then announces the new balance. Whoever asked
// raises the analytics twin right afterwards.

struct AddCoinSignal final : SignalBase<int> {};
struct UseCoinSignal final : SignalBase<int> {};
struct CoinValueChangedSignal final : SignalBase<int> {};
struct AddCoinAnalyticsSignal final : SignalBase<ResourceEventData> {};
struct UseCoinAnalyticsSignal final : SignalBase<ResourceEventData> {};

struct AddHeartSignal final : SignalBase<int> {};
struct UseHeartSignal final : SignalBase<int> {};
/// Always within 0..5.
struct HeartValueChangedSignal final : SignalBase<int> {};
/// This many hearts are due from the timed refill.
struct HeartRefilledSignal final : SignalBase<int> {};
struct AddHeartAnalyticsSignal final : SignalBase<ResourceEventData> {};
struct UseHeartAnalyticsSignal final : SignalBase<ResourceEventData> {};

struct AddHintPowerupSignal final : SignalBase<int> {};
struct UseHintPowerupSignal final : SignalBase<int> {};
struct AddHintAnalyticsSignal final : SignalBase<ResourceEventData> {};
struct UseHintAnalyticsSignal final : SignalBase<ResourceEventData> {};

struct AddStarSignal final : SignalBase<int> {};
struct UseStarSignal final : SignalBase<int> {};
struct StarValueChangedSignal final : SignalBase<int> {};
struct AddStarAnalyticsSignal final : SignalBase<ResourceEventData> {};
struct UseStarAnalyticsSignal final : SignalBase<ResourceEventData> {};

/// Takes the place of `AddStarSignal` once the town is complete.
struct AddLeaderboardScore final : SignalBase<int> {};
struct StarChestProgressChangedSignal final : SignalBase<float> {};
struct StarChestOpenedSignal final : SignalBase<> {};

/// Pins the number that the labels of a currency show, without counting.
struct SetCurrencyLabelValue final : SignalBase<CurrencyLabelType, int> {};
/// Makes the labels of a currency count to the stored amount.
struct ForceUpdateCurrencyLabel final : SignalBase<CurrencyLabelType> {};
struct SetCurrencyLabelAutoUpdate final : SignalBase<CurrencyLabelType, bool> {};

}  // namespace tavrin
