#pragma once

#include <vector>

#include "core/animation/animation_settings.h"
#include "engine/scene/template.h"
#include "menu/spin_wheel/spin_wheel.h"
#include "ui/popups/popup_base.h"

namespace tavrin {

class TextLabel;

/// One prize on the rim of the wheel.
class WheelTile final : public Component {
 public:
  explicit WheelTile(TextLabel& amountLabel) : amountLabel(amountLabel) {}

  void SetAmount(int amount);

 private:
  TextLabel& amountLabel;
};

/// A wheel of prizes. Showing it lays the tiles out and spins it; when it stops it celebrates, and hiding it collects
/// the prize. Its animator has the bool "Finished", which shows the buttons.
class SpinWheelPopup : public PopupBase {
 public:
  struct Config {
    SpinWheel* spinWheel = nullptr;
    SpinWheelRadialLayout* layout = nullptr;
    SpinWheelSpriteRandomizer* spriteRandomizer = nullptr;
    /// Holds the tiles and nothing else.
    Object* wheelItemsParent = nullptr;
    /// Bursts as it comes to life, so it waits inactive until the first stop.
    Object* confettiEffect = nullptr;
    ShakeConfig stopShake{{.time = 0.4f, .strength = 0.25f, .vibrato = 12}};
  };

  SpinWheelPopup(const PopupParts& parts, const Config& config) : PopupBase(parts), config(config) {}

  bool DoubleReward() const { return doubleReward; }
  const Config& Parts() const { return config; }

  void Init() override;
  void ResetObject() override;
  void Show() override;
  void Hide() override;

  void GiveDoubleReward() { doubleReward = true; }
  /// Its template's button, which the popup starts and resets with itself.
  void SetDoubleRewardButton(DoubleRewardButton& button) { doubleRewardButton = &button; }

 protected:
  virtual void CreateChildren() = 0;
  virtual void CollectReward() = 0;
  virtual void OnWheelStopped();
  /// Takes back every tile.
  void DespawnChildren() const;

 private:
  Config config;
  DoubleRewardButton* doubleRewardButton = nullptr;
  bool doubleReward = false;
};

/// The wheel of one currency: `rewardCount` tiles, with the amounts in turn.
class CurrencyWheelPopup final : public SpinWheelPopup {
 public:
  CurrencyWheelPopup(const PopupParts& parts, const Config& config, Template<WheelTile> reward,
                     std::vector<int> amounts, int rewardCount = 6)
      : SpinWheelPopup(parts, config),
        reward(std::move(reward)),
        amounts(std::move(amounts)),
        rewardCount(rewardCount) {}

 protected:
  void CreateChildren() override;
  /// What a wheel pays is not settled yet.
  void CollectReward() override {}

 private:
  Template<WheelTile> reward;
  std::vector<int> amounts;
  int rewardCount;
};

using CoinWheelPopup = CurrencyWheelPopup;
using GemWheelPopup = CurrencyWheelPopup;

/// Neither has an identity of its own yet: the caller gives one.
Template<SpinWheelPopup> CoinWheelPopupTemplate(PopupScreen id);
Template<SpinWheelPopup> GemWheelPopupTemplate(PopupScreen id);

}  // namespace tavrin
