#pragma once

#include "core/game/level_identity.h"
#include "core/pooling/lifecycle_interfaces.h"
#include "engine/animation/animator_parameter.h"
#include "engine/canvas/placement.h"
#include "engine/canvas/pointer_handler.h"
#include "engine/input/finger.h"
#include "engine/scene/component.h"
#include "engine/time/tween.h"

namespace tavrin {

class Animator;
class CanvasGroup;

/// Tells Pelko's animator how far across the screen a finger is.
class PelkoFollowAnimation final : public Component, public virtual IReset {
 public:
  static constexpr AnimatorParameter ANIM_FOLLOW_BLEND{"Follow_Blend"};

  explicit PelkoFollowAnimation(Animator& animator) : animator(animator) {}

  void Init() { StopFollowing(); }
  void ResetObject() override { StopFollowing(); }
  void StartFollowing(const Finger& value) { finger = value; }
  void StopFollowing() { finger = {}; }

 private:
  void OnLateUpdate() override;

  Animator& animator;
  Finger finger;
};

/// Pelko in the top bar: he watches the drag, cheers a win, and bears a few pokes before he sees stars.
class PelkoAnimation final : public Component, public IPointerHandler, public virtual IReset {
 public:
  static constexpr AnimatorParameter FOLLOW{"Follow"};
  static constexpr AnimatorParameter SLEEP{"Sleep"};
  static constexpr AnimatorParameter TAP{"Tap"};
  static constexpr AnimatorParameter TAP_COUNT{"TapCount"};
  static constexpr AnimatorParameter DEAD_FLAG{"Dead"};
  static constexpr AnimatorParameter LEVEL_COMPLETED{"LevelCompleted"};
  static constexpr AnimatorParameter PACK_COMPLETED{"PackCompleted"};

  PelkoAnimation(Animator& animator, PelkoFollowAnimation& followAnimation, CanvasGroup& group)
      : animator(animator), followAnimation(followAnimation), group(group) {}

  void Init();
  void ResetObject() override;

 private:
  void OnPointerDown() override;
  void StartedDragging(const Finger& finger);
  void StopedDragging();
  void LevelCompleted(const LevelInformation& level);
  /// He keeps out of sight while he speaks in a popup.
  void StepAside(bool aside);

  Animator& animator;
  PelkoFollowAnimation& followAnimation;
  CanvasGroup& group;
  Tween fade;
};

/// For the state in which he stays until the level ends.
struct PelkoAnimationSetDeadFlag {
  void operator()(Animator& animator) const;
};

PelkoAnimation& AddPelkoAnimation(Object& parent, const Placement& placement);

}  // namespace tavrin
