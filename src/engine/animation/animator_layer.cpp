/*
 * Describes the states of one animation layer and the transitions between them, through calls that
 * chain. `To` and `Then` open a transition on a state, and calls such as `If`, `On` or `Fade`
 * describe the one opened last, so their order matters. A condition is only recorded here, as a
 * parameter, its kind, a test and a number.
 */
#include "engine/animation/animator_layer.h"

#include <fmt/format.h>

namespace tavrin {

// The target is kept as a name and not looked up, so it may be a state that is declared later.
AnimatorState& AnimatorState::To(std::string state) {
  transitions.push_back({.target = std::move(state)});
  return *this;
}

// The new transition stays the last one, so `Then("Idle").Fade(0.2f)` sets the fade of the step to
// "Idle".
AnimatorState& AnimatorState::Then(std::string state) { return To(std::move(state)).AtEnd(); }

AnimatorState& AnimatorState::If(AnimatorParameter flag, bool value) {
  // Parameter values are held as doubles, so a flag is compared as 1 or 0.
  return Require({flag, ParameterKind::Bool, Condition::Test::Equals, value ? 1.0 : 0.0});
}

AnimatorState& AnimatorState::On(AnimatorParameter trigger) {
  return Require({trigger, ParameterKind::Trigger, Condition::Test::Equals, 1});
}

AnimatorState& AnimatorState::IfEquals(AnimatorParameter number, int value) {
  return Require({number, ParameterKind::Number, Condition::Test::Equals, static_cast<double>(value)});
}

AnimatorState& AnimatorState::IfNotEquals(AnimatorParameter number, int value) {
  return Require({number, ParameterKind::Number, Condition::Test::NotEquals, static_cast<double>(value)});
}

AnimatorState& AnimatorState::IfAbove(AnimatorParameter number, float value) {
  // The float widens to a double just as in `Animator::SetFloat`, so 0.1f is the same number on
  // both sides.
  return Require({number, ParameterKind::Number, Condition::Test::Above, value});
}

AnimatorState& AnimatorState::IfBelow(AnimatorParameter number, float value) {
  return Require({number, ParameterKind::Number, Condition::Test::Below, value});
}

AnimatorState& AnimatorState::AtEnd() {
  Last().atEnd = true;
  return *this;
}

AnimatorState& AnimatorState::After(float seconds) {
  Last().after = seconds;
  return *this;
}

// A second call replaces the first, whereas conditions add up.
AnimatorState& AnimatorState::Fade(float seconds) {
  Last().fade = seconds;
  return *this;
}

AnimatorState& AnimatorState::FinishingEvents() {
  Last().finishesEvents = true;
  return *this;
}

AnimatorState& AnimatorState::OnEnter(AnimatorAction action) {
  // An empty action is dropped, so the list holds only those with a function to call, in the order
  // they were added.
  if (action) enterActions.push_back(std::move(action));
  return *this;
}

AnimatorState& AnimatorState::OnExit(AnimatorAction action) {
  if (action) exitActions.push_back(std::move(action));
  return *this;
}

AnimatorState::Transition& AnimatorState::Last() {
  // Reached when a condition or a fade is given before any `To`; `back` on an empty vector would
  // be undefined.
  if (transitions.empty()) throw std::logic_error(fmt::format("State \"{}\" has no transition to describe", name));
  return transitions.back();
}

AnimatorState& AnimatorState::Require(Condition condition) {
  Last().conditions.push_back(condition);
  return *this;
}

AnimatorState& AnimatorLayer::State(std::string name, Clip clip) {
  // Checked before anything is added, so a duplicate leaves the layer as it was.
  if (Find(name)) throw std::logic_error(fmt::format("State \"{}\" is declared twice", name));
  AnimatorState& state = states.emplace_back();
  state.name = std::move(name);
  // A state without a blend still gets one entry, because `Playhead::GetClip` takes the front of
  // this list.
  state.clips.emplace_back(0, std::move(clip));
  return state;
}

AnimatorState& AnimatorLayer::Blend(std::string name, AnimatorParameter number,
                                    std::vector<std::pair<float, Clip>> clips) {
  // Checked before `State` runs, so a rejected blend leaves no state behind. Equal thresholds
  // pass: 0, 1, 1 is accepted, while 0, 1, 0.5 throws.
  if (clips.empty() || !std::ranges::is_sorted(clips, {}, &std::pair<float, Clip>::first)) {
    throw std::logic_error(fmt::format("Blend \"{}\" needs clips, in the order of their thresholds", name));
  }
  AnimatorState& state = State(std::move(name));
  // Replaces the single clip that `State` put in.
  state.clips = std::move(clips);
  state.blend = number;
  return state;
}

AnimatorState& AnimatorLayer::From(std::string_view name) {
  const auto found = std::ranges::find(states, name, &AnimatorState::name);
  if (found == states.end()) throw std::logic_error(fmt::format("The layer has no state \"{}\"", name));
  return *found;
}

// Unlike `From`, this answers an unknown name with null, which `State` relies on to see that a
// name is free.
const AnimatorState* AnimatorLayer::Find(std::string_view name) const {
  const auto found = std::ranges::find(states, name, &AnimatorState::name);
  return found == states.end() ? nullptr : &*found;
}

}  // namespace tavrin
