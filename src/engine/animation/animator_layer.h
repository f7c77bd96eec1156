#pragma once

#include <list>
#include <string>
#include <vector>

#include "engine/animation/clip.h"

namespace tavrin {

enum class ParameterKind { Bool, Number, Trigger };

/// A state of a layer, with its clip, its behaviours and the ways out of it. `To` opens a transition, and the calls
/// that follow describe it: `.To("Open").If("Unlocked").Fade(0.2f).To("Rattle").On("Tapped")`. The first transition
/// whose conditions all hold is taken, and several in a row within one frame. A condition declares its parameter.
class AnimatorState final {
 public:
  /// The state may be declared later.
  AnimatorState& To(std::string state);
  /// Short for `To(state).AtEnd()`.
  AnimatorState& Then(std::string state);

  AnimatorState& If(AnimatorParameter flag, bool value = true);
  AnimatorState& Unless(AnimatorParameter flag) { return If(flag, false); }
  /// Taking the transition uses the trigger up, once the other layers have seen it.
  AnimatorState& On(AnimatorParameter trigger);
  AnimatorState& IfEquals(AnimatorParameter number, int value);
  AnimatorState& IfNotEquals(AnimatorParameter number, int value);
  AnimatorState& IfAbove(AnimatorParameter number, float value);
  AnimatorState& IfBelow(AnimatorParameter number, float value);
  /// Once the clip has ended; for a loop, at the end of a round.
  AnimatorState& AtEnd();
  /// Once the state has lasted this long.
  AnimatorState& After(float seconds);
  /// Cross-fades from the pose of that moment. An animator that has shown nothing yet does not fade.
  AnimatorState& Fade(float seconds);
  /// First runs the events that the clip has not reached, for a transition that skips it.
  AnimatorState& FinishingEvents();

  /// The first state of a layer runs neither if it is left at once. A state that deactivates its object on entry
  /// does so again when it comes back to life and cannot be left.
  AnimatorState& OnEnter(AnimatorAction action);
  AnimatorState& OnExit(AnimatorAction action);

 private:
  friend class Animator;
  friend class AnimatorLayer;

  struct Condition {
    enum class Test { Equals, NotEquals, Above, Below };

    AnimatorParameter parameter;
    ParameterKind kind;
    Test test;
    double value;
  };
  struct Transition {
    std::string target;
    std::vector<Condition> conditions;
    bool atEnd = false;
    float after = 0;
    float fade = 0;
    bool finishesEvents = false;
    /// Set once the controller is kept for the animators that play it.
    const AnimatorState* targetState = nullptr;
  };

  Transition& Last();
  AnimatorState& Require(Condition condition);

  std::string name;
  /// One clip, or those of a blend with their thresholds.
  std::vector<std::pair<float, Clip>> clips;
  std::optional<AnimatorParameter> blend;
  std::vector<Transition> transitions;
  /// Once an animator takes the controller, these are left empty, and the actions themselves are the animator's, from
  /// `firstAction` on: those on entry, then those on exit.
  std::vector<AnimatorAction> enterActions;
  std::vector<AnimatorAction> exitActions;
  std::size_t firstAction = 0;
};

/// One state machine of a controller. It starts in the state that was declared first.
class AnimatorLayer final {
 public:
  /// Declares a state. Without a clip it leaves everything at rest.
  AnimatorState& State(std::string name, Clip clip = {});
  /// Declares a state that mixes the two clips whose thresholds, given in rising order, lie around a number parameter.
  /// Its length, looping and events are those of the first clip.
  AnimatorState& Blend(std::string name, AnimatorParameter number, std::vector<std::pair<float, Clip>> clips);

  /// A state that was declared before.
  AnimatorState& From(std::string_view name);
  /// For transitions out of every state, which are tried before the state's own. Only a trigger makes one restart its
  /// target; any other that holds keeps the layer from the later ones.
  AnimatorState& FromAny() { return any; }

 private:
  friend class Animator;

  /// Null if there is no such state.
  const AnimatorState* Find(std::string_view name) const;

  /// A list, so that a state stays where it is while more are declared, without the half-kilobyte blocks of a deque
  /// that a layer of a few states leaves mostly empty.
  std::list<AnimatorState> states;
  AnimatorState any;
};

}  // namespace tavrin
