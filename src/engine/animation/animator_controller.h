#pragma once

#include "engine/animation/animator_layer.h"

namespace tavrin {

/// The looks of a bool parameter. Give only what matters: the rest is made from it.
struct SwitchClips {
  /// By default the end of `turnOff`, or else the beginning of `turnOn`, or else the rest pose.
  std::optional<Clip> off;
  /// By default a cross-fade.
  std::optional<Clip> turnOn;
  /// By default the end of `turnOn`, or else the beginning of `turnOff`, or else the rest pose.
  std::optional<Clip> on;
  /// By default a cross-fade.
  std::optional<Clip> turnOff;
  /// Seconds of a cross-fade, also of the one out of a clip that is cut short.
  float fade = 0.15f;
  /// A trigger that jumps straight to `on` or `off`, past the clip between and its events.
  std::optional<AnimatorParameter> quick;
};

/// All that an animator does: its parameters, and layers that play at the same time, each on top of those before it.
/// Most need only the ready-made layers:
///
///     root.Add<Animator>(AnimatorController()
///         .Switch("Shown", {.turnOn = Clip().Scale(dot, {{0, 0}, {0.3f, 1, Ease::OutBack}})})
///         .OneShot("Tapped", Clip().MoveY(dot, {{0, 0}, {0.1f, 0.2f}, {0.3f, 0, Ease::OutBounce}})));
///
/// Others spell a layer out:
///
///     AnimatorLayer& layer = controller.AddLayer();
///     layer.State("Idle", breathe.Loop()).To("Wave").On("Tap").IfBelow("TapCount", 3).Fade(0.1f);
///     layer.State("Wave", wave).Then("Idle");
class AnimatorController final {
 public:
  // Each of these adds a layer.

  /// Follows a bool through the states "Off", "TurningOn", "On" and "TurningOff".
  AnimatorController& Switch(AnimatorParameter flag, SwitchClips clips);
  /// Plays `clip` from its beginning at each trigger, and then goes back to rest. The state has the trigger's name.
  AnimatorController& OneShot(AnimatorParameter trigger, Clip clip);
  /// Plays the clip that goes with a whole number; with any other number, nothing.
  AnimatorController& Select(AnimatorParameter number, std::vector<std::pair<int, Clip>> clips, float fade = 0);
  /// The same for a pair of numbers, such as a direction.
  AnimatorController& Select(AnimatorParameter x, AnimatorParameter y, std::vector<std::pair<Vector2Int, Clip>> clips,
                             float fade = 0);
  /// Plays `clip` whenever the object comes to life, and on and on if it loops.
  AnimatorController& Always(Clip clip);
  AnimatorLayer& AddLayer();

  /// To add to a ready-made layer: `controller.LastLayer().From("Off").OnEnter(...)`.
  AnimatorLayer& LastLayer();

  // Needed only for a parameter that no condition uses, or that does not start at false or 0.

  AnimatorController& Bool(AnimatorParameter name, bool initial = false);
  AnimatorController& Number(AnimatorParameter name, float initial = 0);
  AnimatorController& Trigger(AnimatorParameter name);

 private:
  friend class Animator;

  struct Parameter {
    AnimatorParameter name;
    ParameterKind kind;
    double initial = 0;
  };

  /// Throws if the name is taken by another kind.
  Parameter& Declare(AnimatorParameter name, ParameterKind kind);

  std::vector<Parameter> parameters;
  /// A list for the same reason as a layer's states.
  std::list<AnimatorLayer> layers;
};

}  // namespace tavrin
