#pragma once

#include <vector>

#include "engine/animation/animator_parameter.h"
#include "engine/canvas/placement.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "gameplay/hints/powerups.h"
#include "state/progress/unlockable_items_list.h"

namespace tavrin {

class Animator;
class BounceEffect;
class Button;
class LocalizedFormatText;
class TextLabel;

/// Shows a powerup's stock and spends it. Until its pack is reached it is locked, and says which pack that is.
class BasePowerupButton : public Component, public virtual IReset {
 public:
  static constexpr AnimatorParameter ANIM_CLICKED{"Clicked"};
  static constexpr AnimatorParameter ANIM_TUTORIAL{"Tutorial"};
  static constexpr AnimatorParameter ANIM_LOCKED{"Locked"};

  struct Config {
    Button* button = nullptr;
    Animator* animator = nullptr;
    UnlockableItem unlockableItem = UnlockableItem::None;
    LocalizedFormatText* unlockedAtLabel = nullptr;
    IntGameSetting* powerupCount = nullptr;
    TextLabel* powerupCountText = nullptr;
  };

  explicit BasePowerupButton(const Config& config) : config(config) {}

  /// Without one, a click does nothing.
  virtual IPowerup* Powerup() { return nullptr; }
  virtual void Init();
  void ResetObject() override;
  void TurnOff() { GetObject().SetActive(false); }

  bool IsUnlocked() const { return unlocked; }

 protected:
  virtual bool CanUsePowerup() { return Powerup() && Powerup()->CanUsePowerup(); }
  virtual void ButtonClicked();
  virtual void PlayButtonClickEffect() { PlayOnly(ANIM_CLICKED); }
  void PlayOnly(AnimatorParameter trigger);

  const Config config;

 private:
  void ShowCount(int count);

  bool unlocked = false;
};

/// With an empty stock it offers to buy a hint, and then uses that at once.
class HintsPowerupButton final : public BasePowerupButton {
 public:
  HintsPowerupButton(const Config& config, BounceEffect& bounceEffect)
      : BasePowerupButton(config), bounceEffect(bounceEffect) {}

  IPowerup* Powerup() override { return &hintPowerup; }
  void Init() override;
  void ResetObject() override;

 private:
  void ButtonClicked() override;
  void CheckFTUE();

  BounceEffect& bounceEffect;
  HintsPowerup hintPowerup;
};

/// The places of the two powerups that the game does not offer.
class ColorBlackDotsPowerupButton final : public BasePowerupButton {
 public:
  using BasePowerupButton::BasePowerupButton;
};

class EndBlockPowerupButton final : public BasePowerupButton {
 public:
  using BasePowerupButton::BasePowerupButton;
};

/// The powerup buttons, which are not there at all in the first packs.
class PowerupRowUI final : public Component, public virtual IReset {
 public:
  explicit PowerupRowUI(std::vector<BasePowerupButton*> powerupButtons,
                        UnlockableItem unlockableItem = UnlockableItem::PowerupRow)
      : powerupButtons(std::move(powerupButtons)), unlockableItem(unlockableItem) {}

  void Init();
  void ResetObject() override;

 private:
  std::vector<BasePowerupButton*> powerupButtons;
  UnlockableItem unlockableItem;
};

PowerupRowUI& AddPowerupRow(Object& parent, const Placement& placement);

}  // namespace tavrin
