/*
 * Builds an animator controller with a looping state for each mood and a state for each gesture,
 * and attaches it to a new rig. `SetMood` sets a number and `Play` sets a trigger, and the
 * transitions do the rest. Moods and gestures share one layer, so their names have to stay
 * distinct.
 */
#include "ui/pelko/pelko_actor.h"

#include "engine/animation/animator.h"

namespace tavrin {
namespace {

constexpr AnimatorParameter kMood{"Mood"};
/// The state that he passes through, in no time, on the way to whichever mood is set.
constexpr const char* kChoosing = "Choosing";

AnimatorController ActorController(const PelkoRig& rig, PelkoMood initial) {
  AnimatorController controller;
  controller.Number(kMood, static_cast<float>(initial));
  AnimatorLayer& layer = controller.AddLayer();
  layer.State(kChoosing);

  for (int i = 0; i < kPelkoMoodCount; ++i) {
    const auto mood = static_cast<PelkoMood>(i);
    const std::string name(NameOf(mood));
    // Two transitions per mood make 30 for the 15 moods, where direct links would take 210. From
    // Idle (0) to Wave (2), Idle is left because the number is not 0, and then only Wave's
    // condition holds.
    layer.From(kChoosing).To(name).IfEquals(kMood, i).Fade(kPelkoFade);
    layer.State(name, PelkoClip(rig, mood)).To(kChoosing).IfNotEquals(kMood, i).Fade(kPelkoFade);
  }
  for (int i = 0; i < kPelkoGestureCount; ++i) {
    const auto gesture = static_cast<PelkoGesture>(i);
    const std::string name(NameOf(gesture));
    const bool beginsAsBall = gesture == PelkoGesture::RollIn || gesture == PelkoGesture::Uncurl;
    layer.FromAny().To(name).On(NameOf(gesture)).Fade(beginsAsBall ? 0 : kPelkoFade / 2);
    AnimatorState& state = layer.State(name, PelkoClip(rig, gesture));
    // Going back by way of the choosing state lets a mood that was set during the gesture take
    // effect.
    if (gesture != PelkoGesture::RollOut) state.Then(kChoosing).Fade(kPelkoFade);
  }
  return controller;
}

}  // namespace

void PelkoActor::SetMood(PelkoMood value) {
  mood = value;
  animator.SetInteger(kMood, static_cast<int>(mood));
}

void PelkoActor::Play(PelkoGesture gesture) { animator.SetTrigger(NameOf(gesture)); }

PelkoActor& AddPelko(Object& parent, PelkoMood mood, const Placement& placement) {
  const PelkoRig rig = AddPelkoRig(parent, placement);
  Object& root = rig.root->GetObject();
  Animator& animator = root.Add<Animator>(ActorController(rig, mood));
  animator.SetRealTime(true);
  return root.Add<PelkoActor>({.rig = rig, .animator = &animator, .mood = mood});
}

}  // namespace tavrin
