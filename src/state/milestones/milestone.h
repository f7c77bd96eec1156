#pragma once

#include <memory>
#include <string>

#include "core/game/challenges.h"
#include "core/pooling/lifecycle_interfaces.h"
#include "state/milestones/game_rewards.h"
#include "state/milestones/milestone_checkers.h"

namespace tavrin {

class IMilestone {
 public:
  virtual ~IMilestone() = default;
  virtual MilestoneStatus Status() const = 0;
  virtual Event<>& OnStatusChanged() = 0;
};

/// A long-term goal over the player's own records. It follows its checker only between `Init` and `ResetObject`; the
/// status is what is saved, and only `SetStatus` or a forced merge ever lowers it.
class BaseMilestone : public Tracked, public IMilestone, public IReset {
 public:
  struct Config {
    /// Saves and notification dots know it by this.
    std::string name;
    /// Keys of texts.
    std::string title;
    std::string subtitle;
  };

  BaseMilestone(Config config, std::unique_ptr<BaseMilestoneChecker> checker)
      : config(std::move(config)), checker(std::move(checker)) {}

  const std::string& Name() const { return config.name; }
  const std::string& Title() const { return config.title; }
  const std::string& Subtitle() const { return config.subtitle; }
  BaseMilestoneChecker& Checker() const { return *checker; }
  /// For messages.
  virtual std::string_view TypeName() const = 0;

  MilestoneStatus Status() const final { return status; }
  /// Tells nobody.
  void SetStatusSilently(MilestoneStatus value) { status = value; }
  Event<>& OnStatusChanged() final { return statusChanged; }
  Event<> OnProgressChanged;

  virtual void Init();
  void ResetObject() override;

  /// What the stored status and the checker make of it now: a status beyond `Unfinished` is kept.
  MilestoneStatus GetStatus() const;
  /// From 0 to 1.
  float Progress() const;
  std::string ProgressString() const { return checker->ProgressString(); }

  void SetStatus(MilestoneStatus value);
  /// Only a finished milestone becomes claimed.
  void SetClaimed();
  /// Takes `remote`, or without `forceRemoteValue` the higher of the two.
  void Merge(MilestoneStatus remote, bool forceRemoteValue);

 private:
  void UpdateValues();

  Config config;
  std::unique_ptr<BaseMilestoneChecker> checker;
  MilestoneStatus status = MilestoneStatus::Unfinished;
  Event<> statusChanged;
};

/// A milestone whose reward is a whole number of something.
class IntRewardMilestone : public BaseMilestone {
 public:
  using BaseMilestone::BaseMilestone;
  virtual const IntGameReward& Reward() const = 0;
};

/// Pays coins when it is claimed.
class CoinRewardMilestone final : public IntRewardMilestone {
 public:
  CoinRewardMilestone(Config config, std::unique_ptr<BaseMilestoneChecker> checker, CoinReward reward)
      : IntRewardMilestone(std::move(config), std::move(checker)), reward(reward) {}

  std::string_view TypeName() const override { return "CoinRewardMilestone"; }
  const IntGameReward& Reward() const override { return reward; }

 private:
  CoinReward reward;
};

}  // namespace tavrin
