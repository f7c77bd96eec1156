#pragma once

#include "core/animation/animation_settings.h"
#include "gameplay/blocks/appearing_mechanic.h"
#include "gameplay/blocks/dots/dot_ball.h"
#include "gameplay/blocks/dots/dot_effects.h"

namespace tavrin {

namespace BlockMechanics {
class ColoredBlock;
}

/// Recolours a plain dot for the powerup that shows which ribbon covers it.
class BlackDotColorHandler final : public Component, public IReset {
 public:
  static constexpr AnimatorParameter ANIM_COLOR_CHANGE{"ChangeColor"};

  struct Config {
    SetSpriteColorFromPallet* colorSetter = nullptr;
    Animator* animator = nullptr;
    ShakeConfig colorChangeShake;
  };

  explicit BlackDotColorHandler(Config config) : config(config) {}

  void Init(const IBlock& block);
  void ResetObject() override;

  /// The dot's own colour, whatever the powerup has painted over it.
  static constexpr ColorPallet GetColorPallet() { return ColorPallet::DarkGrey; }
  static Color GetColor();

 private:
  void ChangeToColoredDot(const std::vector<std::pair<Vector2Int, ColorPallet>>& colors);

  Config config;
  Vector2Int cell;
};

/// Tells a plain dot whether it lies on a coloured block.
class DotOnColoredBlockHandler final : public Component, public IReset {
 public:
  static constexpr AnimatorParameter ANIM_ON_CB{"OnColoredBlock"};

  explicit DotOnColoredBlockHandler(Animator& animator) : animator(animator) {}

  void Init(IBlock& owner);
  /// Looks a moment later, when the whole level is built.
  void SetAnimatorBool();
  bool HasSameColor(RibbonColor ribbonColor) const;
  void ResetObject() override;

 private:
  Animator& animator;
  IBlock* block = nullptr;
  BlockMechanics::ColoredBlock* coloredBlock = nullptr;
  Tween waitTween;
};

/// Marks an ordinary cell that is still to be covered.
class BlackDot final : public AppearingBlockMechanic, public IBlockRibbonEventReceiver, public IBlockErrorAnimator {
 public:
  struct Config {
    Animator* animator = nullptr;
    DotDisplaceAnimator* displaceAnimator = nullptr;
    BlackDotColorHandler* colorHandler = nullptr;
    DotOnColoredBlockHandler* onColoredBlockHandler = nullptr;
    Template<BlockKnockoverAnimation> knockoffTemplate;
  };

  explicit BlackDot(Config config) : AppearingBlockMechanic(*config.animator), config(std::move(config)) {}

  void Init(IBlock& owner);
  void ResetObject() override;
  void EndSpawnAnimation() override;

  void RibbonAddedBlock(IRibbon& ribbon) override;
  void RibbonRemovedBlock(IRibbon& ribbon) override;
  void ToggleErrorAnimation(bool value) override;

  int TavrinOverlapping() const { return tavrinOverlapping; }

 private:
  void SetOverlapping(int count);
  void RibbonDown(IRibbon& ribbon, const Finger& finger);
  void RibbonUp();

  Config config;
  int tavrinOverlapping = 0;
};

Template<BlackDot> BlackDotTemplate();

}  // namespace tavrin
