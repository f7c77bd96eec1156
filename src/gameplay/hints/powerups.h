#pragma once

#include <vector>

#include "core/pooling/lifecycle_interfaces.h"
#include "core/settings/game_setting.h"
#include "state/levels/level.h"

namespace tavrin {

class IRibbon;

/// A help that one tap spends from a stock.
class IPowerup {
 public:
  virtual ~IPowerup() = default;

  virtual bool CanUsePowerup() const = 0;
  virtual void UsePowerup() = 0;

  Event<> OnPowerupUsed;
};

/// Shows the way of one ribbon: the longest that is neither solved nor hinted since the level began or restarted.
class HintsPowerup final : public Tracked, public IPowerup, public IReset {
 public:
  /// Both outlive the level.
  void Init(IntGameSetting& hintCount, ILevelSave& level);
  void ResetObject() override;

  bool HintShownForAllTavrin() const { return sortedRibbonList.empty(); }
  bool CanUsePowerup() const override { return !HintShownForAllTavrin() && count->GetValue() > 0; }
  /// Costs nothing if there is no way to show.
  void UsePowerup() override;

 private:
  void ListRibbons(ILevelSave& level);
  void RibbonSolved(IRibbon& ribbon);

  /// Shortest first.
  std::vector<IRibbonSave*> sortedRibbonList;
  IntGameSetting* count = nullptr;
};

/// A powerup that lasts for the rest of its level. The game offers neither of the two.
class OncePerLevelPowerup : public IPowerup, public IReset {
 public:
  explicit OncePerLevelPowerup(IntGameSetting& count) : count(count) {}

  bool PowerupUsed() const { return powerupUsed; }
  bool CanUsePowerup() const final { return count.GetValue() > 0 && !powerupUsed; }
  void UsePowerup() final;
  void ResetObject() final { powerupUsed = false; }

 private:
  virtual void Apply() const = 0;

  IntGameSetting& count;
  bool powerupUsed = false;
};

/// Gives each plain dot the colour of the one stored path that covers it.
class ColorBlackDotsPowerup final : public OncePerLevelPowerup {
 public:
  ColorBlackDotsPowerup(IntGameSetting& powerupCount, ILevelSave& levelSave)
      : OncePerLevelPowerup(powerupCount), levelSave(levelSave) {}

 private:
  void Apply() const override;

  ILevelSave& levelSave;
};

/// Reveals the cells on which the ribbons end.
class EndBlockPowerup final : public OncePerLevelPowerup {
 public:
  using OncePerLevelPowerup::OncePerLevelPowerup;

 private:
  void Apply() const override;
};

}  // namespace tavrin
