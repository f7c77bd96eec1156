#pragma once

#include "core/game/ad_placement.h"
#include "core/pooling/lifecycle_interfaces.h"
#include "engine/canvas/button.h"
#include "engine/time/task.h"
#include "state/application/routine_runner.h"

namespace tavrin {

/// Keeps a button interactable only while an advertisement is ready for it.
class RewardedAdButton final : public Component {
 public:
  explicit RewardedAdButton(Button& button) : button(button) {}

  /// Watches until `Hidden`, or until its object is found inactive.
  void Showing(AdPlacement placement);
  void Hidden() { std::exchange(poll, {}).Stop(); }

 private:
  Routine Poll();

  Button& button;
  AdPlacement adPlacement{};
  CustomRoutine poll;
};

/// A popup's button that gives something for an advertisement which is watched to its end.
class AdOfferButton : public Component, public virtual IReset {
 public:
  void Init();
  void ResetObject() override;

  /// It is there only while its placement is enabled.
  void Showing();
  void Hidden() { rewardedAdButton.Hidden(); }
  Task<> Clicked();

 protected:
  /// It sits on the button's object.
  AdOfferButton(Button& button, AdPlacement placement);

 private:
  virtual void GiveReward() = 0;

  Button& button;
  RewardedAdButton& rewardedAdButton;
  AdPlacement placement;
};

}  // namespace tavrin
