#pragma once

#include <vector>

#include "core/game/colors.h"
#include "core/pooling/lifecycle_interfaces.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/render/sprite_renderer.h"
#include "engine/time/tween.h"
#include "gameplay/level/input_receiver.h"
#include "gameplay/train/train_interfaces.h"
#include "ui/theme/palette_components.h"

namespace tavrin {

/// The passenger in a carriage, who boards when the ribbon picks them up and hops when tapped.
class CarriageSim final : public Component, public IInputReceiver, public virtual IReset {
 public:
  struct Config {
    Animator* animator = nullptr;
    /// Seconds from the pick-up to the boarding.
    float waitBeforeShow = 0.75f;
    std::vector<SetSpriteColorFromPallet*> colorSetters;
    /// Each colour has a hood of its own.
    SpriteRenderer* head = nullptr;
    AudioSource* simPickedUpSound = nullptr;
    AudioSource* simReleasedSound = nullptr;
    AudioSource* tappedSound = nullptr;
  };

  explicit CarriageSim(Config config) : config(std::move(config)) {}

  void Init(const ICarriage& owner);
  void ResetObject() override;

  bool IsShown() const { return isShown; }
  bool Active() const override { return isShown && !waitTween.IsActive(); }
  int Priority() const override { return -10; }
  void OnFingerDown(const Finger& finger) override;

 private:
  bool IsMine(RibbonColor color, int index) const;
  void UpdateShow();
  void SimPickedUp(RibbonColor color, int index);
  void SimReleased(RibbonColor color, int index);

  Config config;
  const ICarriage* carriage = nullptr;
  bool isShown = false;
  Tween waitTween;
};

/// The passenger, under the picture of a carriage.
CarriageSim& AddCarriageSim(Object& body);

}  // namespace tavrin
