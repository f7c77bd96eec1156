#pragma once

#include "menu/popups/town/goal_button.h"
#include "ui/popups/popup_base.h"

namespace tavrin {

/// Where stars are spent: the buildings that can be bought next, and how far the area is built.
class AreaGoalsPopup final : public PopupBase {
 public:
  struct Config {
    CurrencyLabel* starLabel = nullptr;
    Animator* progressAnimator = nullptr;
    Image* progressBar = nullptr;
    TextLabel* progressLabel = nullptr;
    Object* buttonParent = nullptr;
    Button* closeButton = nullptr;
    AudioSource* closeSound = nullptr;
    /// Leads to the explanation of stars.
    Button* infoButton = nullptr;
    GoalCompletedEffect* goalCompletedEffect = nullptr;
    Object* ftueFinger = nullptr;
  };

  AreaGoalsPopup(const PopupParts& parts, const Config& config) : PopupBase(parts), config(config) {}

  void Init() override;
  void ResetObject() override;
  void Show() override;
  void Hide() override;

  /// Whether the player is at the first town lesson and can build, and so must.
  static bool CheckFTUE();

 private:
  void ExitClicked();
  void InfoClicked();
  void UpdateCurrentArea();
  void UpdateButtons();
  void DespawnButtons();
  void UpdateProgress();
  void PlayGoalCompletedEffect(const Goal& goal);

  Config config;
  /// It stays the same after the area is completed, until the town moves on.
  const AreaData* currentArea = nullptr;
  std::vector<GoalButton*> activeGoals;
};

Template<AreaGoalsPopup> AreaGoalsPopupTemplate();

}  // namespace tavrin
