#pragma once

#include <vector>

#include "core/game/game_state.h"
#include "ui/kit/piece.h"
#include "ui/labels/currency_label.h"
#include "ui/popups/ui_shake.h"
#include "ui/theme/palette_components.h"

namespace tavrin {

class Animator;

namespace Common {

/// A currency label that also shows what was gained.
class CurrencyLabel : public tavrin::CurrencyLabel {
 public:
  /// The animator has the trigger "Show".
  CurrencyLabel(const Config& config, Animator& rewardAnimator, TextLabel& rewardAmountLabel)
      : tavrin::CurrencyLabel(config), rewardAnimator(rewardAnimator), rewardAmountLabel(rewardAmountLabel) {}

  void AnimateToCurrentValue() override;
  void ShowRewardedAmount(int amount);

 private:
  Animator& rewardAnimator;
  TextLabel& rewardAmountLabel;
};

}  // namespace Common

/// The kit's counter with a `Common::CurrencyLabel`, which the owner starts. Gains drop out from under it.
kit::Piece MenuCounter(CurrencyLabelType type, IGameSetting<int>& amount, std::string plus = {});

/// Shakes only while its screen is the current one.
class MenuUIShake final : public UIShake {
 public:
  explicit MenuUIShake(MenuScreen myScreen) : myScreen(myScreen) {}

  void ShakeUI(const ShakeParam& param) override;

 private:
  MenuScreen myScreen;
};

/// Recolours a set of elements for one of three states.
class UIColorPalletGroup final : public Component {
 public:
  struct Group {
    SetUIColorFromPallet* colorSetter = nullptr;
    ColorPallet color{};

    void Set() const { colorSetter->SetColorPallet(color); }
    void Animate() const { colorSetter->AnimateColorPallet(color); }
  };
  struct Config {
    std::vector<Group> lockedGroup;
    std::vector<Group> incompletedGroup;
    std::vector<Group> completedGroup;
  };

  explicit UIColorPalletGroup(Config config) : config(std::move(config)) {}

  static void SetGroups(const std::vector<Group>& groups) { std::ranges::for_each(groups, &Group::Set); }
  static void AnimateGroups(const std::vector<Group>& groups) { std::ranges::for_each(groups, &Group::Animate); }
  void SetLockedGroup() const { SetGroups(config.lockedGroup); }
  void SetIncompletedGroup() const { SetGroups(config.incompletedGroup); }
  void SetCompletedGroup() const { SetGroups(config.completedGroup); }
  void AnimateLockedGroup() const { AnimateGroups(config.lockedGroup); }
  void AnimateIncompletedGroup() const { AnimateGroups(config.incompletedGroup); }
  void AnimateCompletedGroup() const { AnimateGroups(config.completedGroup); }

 private:
  Config config;
};

}  // namespace tavrin
