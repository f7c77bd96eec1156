#pragma once

#include <functional>

#include "gameplay/blocks/block_art.h"
#include "gameplay/board/block.h"
#include "gameplay/board/board_signals.h"
#include "gameplay/ribbon/ribbon_signals.h"

namespace tavrin {

/// Keeps its object as it stood at first, however its parents turn.
class DotShadow final : public Component {
 private:
  void OnCreated() override { initialRotation = GetObject().Rotation(); }
  void OnLateUpdate() override;

  float initialRotation = 0;
};

/// Has a dot lean away from a head that comes by, and jump at an impact next to it.
class DotDisplaceAnimator final : public Component, public IReset {
 public:
  static constexpr AnimatorParameter DISPLACE_FORWARD{"DisplaceForward"};
  static constexpr AnimatorParameter DISPLACE_BACKWARD{"DisplaceBackward"};
  static constexpr AnimatorParameter DISPLACE_IMPACT{"Impact"};
  static constexpr AnimatorParameter DISPLACE_IMPACT_LARGE{"ImpactLarge"};

  explicit DotDisplaceAnimator(Animator& animator) : animator(animator) {}

  /// `turned` gets its x axis pointed away from whatever disturbs the dot.
  void Init(const IBlock& block, Object& turned);
  void ResetObject() override;

  /// If it is set, the dot moves only while it answers true.
  std::function<bool()> DisplaceTest;

 private:
  void RibbonDisplaceDot(const RibbonMoveData& data);
  void DisplaceDotAroundPoint(Vector2Int point, DisplaceImpactType impactType);
  Routine Impact(Vector2Int point, DisplaceImpactType impactType);
  void DisplaceDot(Vector2Int fromPosition, AnimatorParameter trigger, bool resetIfFalse);
  void ResetTriggers();

  Animator& animator;
  Object* parent = nullptr;
  Vector2Int cell;
  bool avoidDisplace = false;
};

/// The ball that plain and connected dots share.
struct DotBall {
  explicit DotBall(Object& root);

  /// Follows "Shown", "Hide", "Error" and the triggers of a `DotDisplaceAnimator`.
  AnimatorController Animations() const;
  /// The looks of a flag that hides the ball.
  SwitchClips Hiding() const;

  /// Moves along the root's x axis. All below it stays upright.
  Object& lean;
  Object& body;
  /// The body without its shadow.
  Object& ball;
  SetSpriteColorFromPallet* colorSetter = nullptr;
};

}  // namespace tavrin
