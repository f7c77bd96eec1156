#pragma once

#include "core/game/challenges.h"
#include "core/game/level_identity.h"
#include "core/signals/signal.h"

namespace tavrin {

/// Asks to start this level.
struct StartLevelSignal final : SignalBase<LevelInformation> {};
struct LevelCompletedSignal final : SignalBase<LevelInformation> {};
/// Clears the board and all that belongs to a level.
struct ResetLevelSignal final : SignalBase<> {};
/// Puts the current level back to its start.
struct RestartLevelSignal final : SignalBase<> {};
/// Every pooled object of the board gives itself back.
struct DespawnGameplayPooledObjects final : SignalBase<> {};

struct LevelPackStartSignal final : SignalBase<LevelPackInfo> {};
struct LevelPackCompletedSignal final : SignalBase<LevelPackInfo> {};
/// The time ran out.
struct LevelPackFailedSignal final : SignalBase<LevelPackInfo> {};
/// Grants these seconds. It comes before `LevelPackRevivedSignal`, whose listeners then find the timer running.
struct ExtraTimeSignal final : SignalBase<int> {};
struct LevelPackRevivedSignal final : SignalBase<LevelPackInfo> {};

struct QuitLevelPackSignal final : SignalBase<LevelInformation> {};
struct QuitLevelFromPauseMenuSignal final : SignalBase<LevelInformation> {};
struct QuitLevelAfterFailSignal final : SignalBase<LevelInformation> {};

struct TimedChallengeCompletedSignal final : SignalBase<TimedChallengeMode, ChallengeDifficulty> {};

}  // namespace tavrin
