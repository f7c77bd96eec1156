/*
 * Builds ready-made animation layers out of clips, and keeps the list of declared parameters. A
 * ready-made builder opens a new layer, adds named states to it and, where there is more than one,
 * links them by transitions whose conditions name the given parameters. Nothing is played here.
 * The builders return the controller so that calls chain, while `AddLayer` and `LastLayer` give
 * out a layer to be extended by hand. Explicit declarations of parameters meet in `Declare`, which
 * keeps one entry for each name.
 */
#include "engine/animation/animator_controller.h"

#include <fmt/format.h>

namespace tavrin {
namespace {

/// Softens a one-shot that starts again before it is over.
constexpr float kRestartFade = 0.05f;

Clip PoseBetween(const std::optional<Clip>& arriving, const std::optional<Clip>& leaving) {
  if (arriving) return arriving->PoseAt(arriving->Length());
  return leaving ? leaving->PoseAt(0) : Clip();
}

/// A layer of one state to each value. `require` adds the conditions of a value to the transition just opened.
template <class Value, class F>
void AddChoices(AnimatorLayer& layer, std::vector<std::pair<Value, Clip>> clips, float fade, F require) {
  layer.State("Unselected");
  int count = 0;
  for (auto& [value, clip] : clips) {
    // Named by position, so a value listed twice does not trip the check for duplicate state
    // names. Values 5 and 9 become "Choice 0" and "Choice 1".
    const std::string name = fmt::format("Choice {}", count++);
    layer.State(name, std::move(clip));
    require(layer.FromAny().To(name).Fade(fade), value);
  }
  // Carries no condition, so it has to come after the choices, as the fallback for a value that
  // none of them names.
  layer.FromAny().To("Unselected").Fade(fade);
}

}  // namespace

AnimatorController& AnimatorController::Switch(AnimatorParameter flag, SwitchClips clips) {
  // Both still poses are worked out before `turnOn` and `turnOff` are moved from, since
  // `PoseBetween` reads them.
  Clip off = clips.off ? std::move(*clips.off) : PoseBetween(clips.turnOff, clips.turnOn);
  Clip on = clips.on ? std::move(*clips.on) : PoseBetween(clips.turnOn, clips.turnOff);
  const float fade = clips.fade;
  // A clip of its own begins where the still pose before it stood, and a fade would only blunt it.
  const float fadeOn = clips.turnOn && off.Length() == 0 ? 0 : fade;
  const float fadeOff = clips.turnOff && on.Length() == 0 ? 0 : fade;
  // Without a clip, the first pose of `on` is held for as long as the fade into it lasts: with a
  // fade of 0.15, "TurningOn" blends toward that pose for 0.15 seconds and then passes to "On".
  // This has to happen before `on` is moved into its state.
  Clip turnOn = clips.turnOn ? std::move(*clips.turnOn) : Clip(on.PoseAt(0).Lasting(fade));
  Clip turnOff = clips.turnOff ? std::move(*clips.turnOff) : Clip(off.PoseAt(0).Lasting(fade));

  AnimatorLayer& layer = AddLayer();
  layer.State("Off", std::move(off)).To("TurningOn").If(flag).Fade(fadeOn);
  // The fade belongs to the way back, for a flag that falls midway. `Then` opens a second
  // transition, which is given no fade.
  layer.State("TurningOn", std::move(turnOn)).To("TurningOff").Unless(flag).Fade(fade).Then("On");
  layer.State("On", std::move(on)).To("TurningOff").Unless(flag).Fade(fadeOff);
  layer.State("TurningOff", std::move(turnOff)).To("TurningOn").If(flag).Fade(fade).Then("Off");
  // Both transitions need the same trigger, and the flag picks between them.
  if (clips.quick) layer.FromAny().To("On").On(*clips.quick).If(flag).To("Off").On(*clips.quick).Unless(flag);
  return *this;
}

AnimatorController& AnimatorController::OneShot(AnimatorParameter trigger, Clip clip) {
  const std::string name(trigger.Name());
  AnimatorLayer& layer = AddLayer();
  layer.State("Resting").To(name).On(trigger);
  // The transition to itself restarts the clip when the trigger comes again during play. A trigger
  // named "Resting" makes this call throw, as the layer already has that state.
  layer.State(name, std::move(clip)).To(name).On(trigger).Fade(kRestartFade).Then("Resting");
  return *this;
}

AnimatorController& AnimatorController::Select(AnimatorParameter number, std::vector<std::pair<int, Clip>> clips,
                                               float fade) {
  AddChoices(AddLayer(), std::move(clips), fade, [&](AnimatorState& any, int value) { any.IfEquals(number, value); });
  return *this;
}

AnimatorController& AnimatorController::Select(AnimatorParameter x, AnimatorParameter y,
                                               std::vector<std::pair<Vector2Int, Clip>> clips, float fade) {
  // Both comparisons land on one transition: the pair (1, 0) asks for x equal to 1 and y equal to
  // 0.
  AddChoices(AddLayer(), std::move(clips), fade,
             [&](AnimatorState& any, Vector2Int value) { any.IfEquals(x, value.x).IfEquals(y, value.y); });
  return *this;
}

AnimatorController& AnimatorController::Always(Clip clip) {
  AddLayer().State("Always", std::move(clip));
  return *this;
}

// Layers sit in a list, so the reference stays valid when more are added.
AnimatorLayer& AnimatorController::AddLayer() { return layers.emplace_back(); }

AnimatorLayer& AnimatorController::LastLayer() {
  if (layers.empty()) throw std::out_of_range("The controller has no layer");
  return layers.back();
}

AnimatorController& AnimatorController::Bool(AnimatorParameter name, bool initial) {
  Declare(name, ParameterKind::Bool).initial = initial;
  return *this;
}

AnimatorController& AnimatorController::Number(AnimatorParameter name, float initial) {
  Declare(name, ParameterKind::Number).initial = initial;
  return *this;
}

AnimatorController& AnimatorController::Trigger(AnimatorParameter name) {
  Declare(name, ParameterKind::Trigger);
  return *this;
}

// A name already known with the same kind gives back its entry, so a later `Number` call replaces
// the initial value of an earlier one. The reference points into a vector, so use it before
// another parameter is added.
AnimatorController::Parameter& AnimatorController::Declare(AnimatorParameter name, ParameterKind kind) {
  const auto found = std::ranges::find(parameters, name, &Parameter::name);
  if (found == parameters.end()) return parameters.emplace_back(name, kind);
  if (found->kind != kind) throw std::logic_error(fmt::format("Parameter \"{}\" is used as two kinds", name.Name()));
  return *found;
}

}  // namespace tavrin
