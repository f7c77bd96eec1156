#pragma once

#include "core/animation/animation_settings.h"
#include "gameplay/board/block_mechanic.h"
#include "ui/theme/palette_components.h"

namespace tavrin {

class Animator;

/// Lies hidden on an exit until a powerup drops it there. It is grey whoever's exit that is.
class EndDot final : public BaseBlockMechanics, public IEndDot {
 public:
  struct Config {
    Animator* animator = nullptr;
    SetSpriteColorFromPallet* colorSetter = nullptr;
    ShakeConfig cameraShake;
  };

  explicit EndDot(Config config) : config(config) {}

  void Init(IBlock& owner);
  void ResetObject() override;

 private:
  void Show();

  Config config;
};

Template<EndDot> EndDotTemplate();

}  // namespace tavrin
