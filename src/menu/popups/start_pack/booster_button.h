/*
 * Declares the component behind a booster slot, which holds its state and drives its animator, and
 * the function that builds such a slot.
 */
#pragma once

#include "core/game/resources.h"
#include "core/pooling/lifecycle_interfaces.h"
#include "engine/animation/animator.h"
#include "engine/canvas/button.h"
#include "ui/kit/piece.h"

namespace tavrin {

/// A slot for a booster to take into a pack. Nothing unlocks one yet.
class BoosterButton final : public Component, public virtual IReset {
 public:
  // A click moves between Normal and Selected; Locked and Empty ignore it but for the animation.
  enum class State { Locked, Empty, Normal, Selected };

  // Public, because BoosterSlot builds the controller with the same parameters that the component
  // sets.
  static constexpr AnimatorParameter ANIM_EMPTY{"Empty"};
  static constexpr AnimatorParameter ANIM_CLICKED{"Clicked"};

  BoosterButton(Button& button, Animator& animator) : button(button), animator(animator) {}

  void Init();
  void ResetObject() override;
  void Show() { UpdateAnimator(); }
  void UpdateAnimator();
  void Clicked();

  State CurrentState() const { return currentState; }
  static State GetState() { return State::Locked; }

 private:
  Button& button;
  Animator& animator;
  State currentState = State::Locked;
};

kit::Piece BoosterSlot(Boosters booster);

}  // namespace tavrin
