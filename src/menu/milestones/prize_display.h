#pragma once

#include <string>

#include "core/animation/animator_constants.h"
#include "core/pooling/lifecycle_interfaces.h"
#include "engine/animation/animator.h"
#include "engine/canvas/text_label.h"
#include "state/milestones/game_rewards.h"
#include "ui/kit/piece.h"

namespace tavrin {

/// Shows what a milestone or a challenge pays, and whether that has been paid. Its animator has the bool "Completed".
template <class T, class R>
class BasePrizeDisplay final : public Component, public virtual IReset {
 public:
  BasePrizeDisplay(Animator& animator, TextLabel& rewardLabel) : animator(animator), rewardLabel(rewardLabel) {}

  /// Without a reward the label keeps what it showed.
  void Init(const R* reward) {
    animator.SetKeepsState(true);
    animator.SetBool(AnimatorConstants::Completed, false);
    if (reward) rewardLabel.SetText(fmt::format("{}", reward->GetValue()));
  }
  void SetCompleted() { animator.SetBool(AnimatorConstants::Completed, true); }
  void ResetObject() override { animator.SetBool(AnimatorConstants::Completed, false); }

  bool IsCompleted() const { return animator.GetBool(AnimatorConstants::Completed); }
  const TextLabel& RewardLabel() const { return rewardLabel; }

 private:
  Animator& animator;
  TextLabel& rewardLabel;
};

using IntRewardPrizeDisplay = BasePrizeDisplay<int, IntGameReward>;

/// A coin and its amount, which a tick covers once it has been paid.
kit::Piece CoinPrize(float size = 150);

}  // namespace tavrin
