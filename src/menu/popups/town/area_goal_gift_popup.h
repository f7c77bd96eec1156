#pragma once

#include "core/game/ad_placement.h"
#include "engine/run/event.h"
#include "engine/scene/template.h"
#include "engine/time/task.h"
#include "state/town/game_areas.h"
#include "ui/popups/popup_base.h"

namespace tavrin {

class AreaGoalGiftPopup;
class Button;
class Image;
class LocalizedText;
class RewardedAdButton;
class TextLabel;

/// Grants a building's gift once more, for an advertisement that is watched to its end.
class DoubleReward final : public Component, public virtual IReset {
 public:
  static constexpr AdPlacement PLACEMENT = AdPlacement::Building_2X_Reward;

  DoubleReward(Button& button, RewardedAdButton& rewardedAdButton)
      : button(button), rewardedAdButton(rewardedAdButton) {}

  void Init(const AreaGoalGiftPopup& popup);
  void ResetObject() override;

  /// It is there only while its placement is enabled.
  void Showing();
  void Hidden();
  Task<> Clicked();

  Event<> OnSuccess;

 private:
  Button& button;
  RewardedAdButton& rewardedAdButton;
  const AreaGoalGiftPopup* parent = nullptr;
};

/// Presents the building that was bought last, with its gift, which is in the wallet already.
class AreaGoalGiftPopup final : public PopupBase {
 public:
  struct Config {
    Button* collectButton = nullptr;
    DoubleReward* doubleRewardButton = nullptr;
    Image* icon = nullptr;
    LocalizedText* titleLabel = nullptr;
    LocalizedText* descriptionLabel = nullptr;
    Object* coinRewardObject = nullptr;
    TextLabel* coinRewardLabel = nullptr;
    Object* hintRewardObject = nullptr;
    TextLabel* hintRewardLabel = nullptr;
    /// Hidden with the offer to double, for a goal whose gift is nothing.
    Object* giftWell = nullptr;
  };

  AreaGoalGiftPopup(const PopupParts& parts, const Config& config) : PopupBase(parts), config(config) {}

  void Init() override;
  void ResetObject() override;
  /// Does nothing before a goal has been bought.
  void Show() override;
  void Hide() override;

  const Goal* LastCompletedGoal() const { return lastCompletedGoal; }
  bool IsDoubled() const;
  /// Has the coin counters count up to what is stored; for every way out.
  static void UpdateCoinUI();

 private:
  void CollectClicked();
  /// Puts the coin counters back to what they showed before the gift.
  void SetCoinOldAmount() const;
  void ShowReward(bool doubled);

  Config config;
  const Goal* lastCompletedGoal = nullptr;
};

Template<AreaGoalGiftPopup> AreaGoalGiftPopupTemplate();

}  // namespace tavrin
