#pragma once

#include <memory>

#include "engine/animation/animator_controller.h"
#include "engine/animation/rig.h"

namespace tavrin {

/// Plays a controller, in game time. Whatever is set on it before a frame is drawn shows in that frame.
///
/// Parameters can be set and read at any time, also while the object is inactive. Deactivating the object puts the
/// parameters, the states and all that was driven back to how they began, unless the animator is told to keep its
/// state. A name that the controller does not know, or knows as another kind, logs an error.
class Animator final : public Component {
 public:
  /// Throws if a transition leads nowhere or a parameter has two kinds.
  explicit Animator(AnimatorController controller = {});

  /// Starts afresh with another controller.
  void SetController(AnimatorController value);

  bool KeepsState() const { return keepsState; }
  void SetKeepsState(bool value) { keepsState = value; }
  /// Makes it ignore the time scale.
  void SetRealTime(bool value) { realTime = value; }

  bool HasParameter(AnimatorParameter name) const;
  bool GetBool(AnimatorParameter name) const { return Read(name, ParameterKind::Bool) != 0; }
  int GetInteger(AnimatorParameter name) const { return static_cast<int>(Read(name, ParameterKind::Number)); }
  float GetFloat(AnimatorParameter name) const { return static_cast<float>(Read(name, ParameterKind::Number)); }
  bool IsTriggerSet(AnimatorParameter name) const { return Read(name, ParameterKind::Trigger) != 0; }
  void SetBool(AnimatorParameter name, bool value) { Write(name, ParameterKind::Bool, value); }
  void SetInteger(AnimatorParameter name, int value) { Write(name, ParameterKind::Number, value); }
  void SetFloat(AnimatorParameter name, float value) { Write(name, ParameterKind::Number, value); }
  /// It stays set until a transition uses it. Setting it twice is the same as setting it once.
  void SetTrigger(AnimatorParameter name) { Write(name, ParameterKind::Trigger, 1); }
  void ResetTrigger(AnimatorParameter name) { Write(name, ParameterKind::Trigger, 0); }

  /// Has the first layer with such a state jump to its beginning.
  void Play(std::string_view state);
  /// Whether any layer is in a state of that name.
  bool IsIn(std::string_view state) const;

 private:
  class LateChanges;
  class SharedControllers;
  using Transition = AnimatorState::Transition;

  struct Value {
    double number = 0;
    /// Of a trigger: one bit for each layer that has used it in this update.
    std::uint64_t usedBy = 0;
  };
  /// Where one layer stands.
  struct Playhead {
    const AnimatorLayer* layer;
    std::uint64_t bit;
    const AnimatorState* state;
    /// Seconds into the clip, and since the state began.
    float time = 0;
    float age = 0;
    std::size_t nextEvent = 0;
    /// False until the state's enter actions have run.
    bool entered = false;
    /// The state that `Play` asked for.
    const AnimatorState* requested = nullptr;
    float fade = 0;
    Rig::Pose fadeFrom;

    const Clip& GetClip() const { return state->clips.front().second; }
  };

  void OnEnabled() override;
  void OnDisabled() override;

  /// Takes the state's properties into the rig, and its actions and drives into the animator's lists.
  void Bind(AnimatorController& taken, AnimatorState& state);
  /// What decides how a controller plays, other than what each animator keeps for itself.
  static std::string ShapeOf(const AnimatorController& taken);
  void Rewind();
  /// The number of parameters if there is none of that name.
  std::size_t IndexOf(AnimatorParameter name) const;
  std::optional<std::size_t> CheckedIndexOf(AnimatorParameter name, ParameterKind kind) const;
  double Read(AnimatorParameter name, ParameterKind kind) const;
  void Write(AnimatorParameter name, ParameterKind kind, double number);
  void MarkChanged();

  void AdvanceFrame();
  void Advance(float seconds);
  const Transition* FindTransition(const Playhead& head) const;
  bool Holds(const Transition& transition, const Playhead& head) const;
  float TimeToNextStop(const Playhead& head) const;
  /// Whether the layer holds its pose for as long as no parameter changes.
  bool IsStill(const Playhead& head) const;
  void Sample(const Playhead& head, Rig::Pose& pose);
  void ApplyPose();

  // These return false if an action has deactivated or rewound the animator, which must then be left alone.
  bool Advance(Playhead& head, float seconds);
  bool Take(const Transition& transition, Playhead& head);
  bool Enter(Playhead& head);
  bool RunNextEvent(Playhead& head);
  bool Perform(const AnimatorAction& action);
  /// The actions of the state, on entry or on exit.
  std::span<const AnimatorAction> ActionsOf(const AnimatorState& state, bool onExit) const;

  /// Held once for all animators that take controllers of the same shape: most are made once more for each copy of a
  /// template, and differ only in the objects that they drive and in what their actions and drives capture.
  std::shared_ptr<const AnimatorController> controller;
  Rig rig;
  std::vector<AnimatorAction> actions;
  std::vector<std::function<void(float)>> drives;
  std::vector<Value> values;
  std::vector<Playhead> heads;
  Rig::Pose sampled;
  Rig::Pose blended;
  /// Counts what ends an update that is under way.
  int interruptions = 0;
  bool keepsState = false;
  bool realTime = false;
  bool changed = false;
  /// Whether a pose has been seen since it began or came back to life.
  bool shown = false;
  /// Whether every layer was still after the last update, so that frames can pass it by.
  bool still = false;
};

}  // namespace tavrin
