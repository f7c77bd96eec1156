#pragma once

#include <optional>
#include <vector>

#include "core/game/challenges.h"

namespace tavrin {

/// One authored amount that a feature hands out.
template <class T>
class IGameReward {
 public:
  virtual ~IGameReward() = default;
  virtual T GetValue() const = 0;
};

template <class T>
class GameReward : public IGameReward<T> {
 public:
  explicit GameReward(T reward = {}) : reward(reward) {}
  T GetValue() const final { return reward; }

 private:
  T reward;
};

using IntGameReward = GameReward<int>;
using FloatGameReward = GameReward<float>;

/// The kinds name what is counted; they add nothing to the amount.
class CoinReward final : public IntGameReward {
  using IntGameReward::IntGameReward;
};
class HintPowerupReward final : public IntGameReward {
  using IntGameReward::IntGameReward;
};
class XPReward final : public IntGameReward {
  using IntGameReward::IntGameReward;
};

/// The prizes of the timed challenges. None is defined for any challenge yet.
class TimedChallengeRewards final {
 public:
  struct RewardHolder {
    TimedChallengeMode mode = TimedChallengeMode::None;
    ChallengeDifficulty difficulty = ChallengeDifficulty::None;
  };

  std::optional<IntGameReward> GetReward(TimedChallengeMode, ChallengeDifficulty) const { return std::nullopt; }

  std::vector<RewardHolder> rewardsList;
};

}  // namespace tavrin
