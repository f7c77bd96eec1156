#pragma once

#include "engine/time/tween.h"
#include "menu/popups/offers/rewarded_ad_button.h"

namespace tavrin {

class TextLabel;

/// What the buttons share that let a pack go on after its time has run out.
class Reviver {
 public:
  /// The real seconds between the revive and its time, in which the effect plays.
  static constexpr float extraTimeVFXDelay = 2;

  /// The seconds that a revive gives in the current pack, and the coins that it costs.
  static int ReviveSeconds();
  static int ReviveCost();
  static void SendReviveSignal();

  Event<> OnExtraTimeAdded;

 protected:
  void Revive(const Tracked& owner, std::string designEvent);

  Tween delayTween;
};

/// There are two: a free one in the first packs, and one for coins after them.
class KeepPlayingCoinButton final : public Component, public Reviver, public virtual IReset {
 public:
  static constexpr int kFreePacks = 4;

  /// The free button has no cost label.
  KeepPlayingCoinButton(Button& button, TextLabel* costLabel) : button(button), costLabel(costLabel) {}

  void Init();
  /// Drops a revive that is pending.
  void ResetObject() override;
  void UpdateState();
  void Clicked() { IsFreeButton() ? ClickFree() : ClickPaid(); }

 private:
  bool IsFreeButton() const { return !costLabel; }
  void ClickFree();
  void ClickPaid();

  Button& button;
  TextLabel* costLabel;
};

class KeepPlayingAdButton final : public AdOfferButton, public Reviver {
 public:
  static constexpr AdPlacement PLACEMENT = AdPlacement::GameplayRevive;

  explicit KeepPlayingAdButton(Button& button) : AdOfferButton(button, PLACEMENT) {}

  void ResetObject() override;

 private:
  void GiveReward() override { Revive(*this, "FailedLevel:Revive:Ad"); }
};

}  // namespace tavrin
