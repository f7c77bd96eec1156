#include "engine/animation/animator.h"

#include <fmt/format.h>

#include "engine/run/console.h"
#include "engine/run/run.h"
#include "engine/time/time.h"

namespace tavrin {
namespace {

/// So that rounding does not cost a clip one frame more than its length.
constexpr float kTolerance = 1e-4f;
/// More transitions than this with no time between them can only be a circle.
constexpr int kMostTransitionsAtOnce = 32;
constexpr std::size_t kMostLayers = 64;

}  // namespace

/// Catches up, before the frame is drawn, with what was set after an animator had its turn.
class Animator::LateChanges final : public Tracked {
 public:
  LateChanges() { Run::On(Phase::Poses).AddListener(this, &LateChanges::CatchUp); }

  void Add(Animator& animator) { waiting.emplace_back(animator); }

 private:
  void CatchUp() {
    // One animator's pose or event may wake the next.
    constexpr int kMostRounds = 8;
    for (int round = 0; round < kMostRounds && !waiting.empty(); ++round) {
      due.swap(waiting);
      for (const Handle<Animator>& animator : due) {
        if (animator && animator->changed) animator->Advance(0);
      }
      due.clear();
    }
  }

  std::vector<Handle<Animator>> waiting;
  std::vector<Handle<Animator>> due;
};

Animator::Animator(AnimatorController controller) { SetController(std::move(controller)); }

void Animator::SetController(AnimatorController value) {
  if (value.layers.size() > kMostLayers) throw std::logic_error("A controller has too many layers");
  rig.Apply();
  rig = {};
  heads.clear();
  controller = std::move(value);
  for (AnimatorLayer& layer : controller.layers) {
    if (layer.states.empty()) throw std::logic_error("A layer of a controller has no state");
    for (AnimatorState& state : layer.states) Bind(layer, state);
    Bind(layer, layer.any);
  }
  rig.Trim();
  controller.parameters.shrink_to_fit();
  Rewind();
  MarkChanged();
}

void Animator::Bind(AnimatorLayer& layer, AnimatorState& state) {
  if (state.blend) controller.Declare(*state.blend, ParameterKind::Number);
  for (auto& [threshold, clip] : state.clips) {
    if (clip.loopStartFactor) controller.Declare(*clip.loopStartFactor, ParameterKind::Number);
    rig.Bind(clip);
  }
  for (Transition& transition : state.transitions) {
    transition.targetState = &layer.From(transition.target);
    for (const auto& condition : transition.conditions) controller.Declare(condition.parameter, condition.kind);
  }
}

void Animator::Rewind() {
  ++interruptions;
  shown = false;
  still = false;
  values.clear();
  values.reserve(controller.parameters.size());
  for (const auto& parameter : controller.parameters) values.push_back({parameter.initial});
  heads.clear();
  heads.reserve(controller.layers.size());
  for (const AnimatorLayer& layer : controller.layers) {
    heads.push_back({.layer = &layer, .bit = std::uint64_t{1} << heads.size(), .state = &layer.states.front()});
  }
  rig.Apply();
}

void Animator::OnEnabled() {
  Run::On(Phase::Animators).AddListener(this, &Animator::AdvanceFrame);
  changed = false;
  MarkChanged();
}

void Animator::OnDisabled() {
  Run::On(Phase::Animators).RemoveListener(this, &Animator::AdvanceFrame);
  ++interruptions;
  if (GetObject().IsActiveInHierarchy()) return;
  shown = false;
  if (!keepsState) Rewind();
}

bool Animator::HasParameter(AnimatorParameter name) const { return IndexOf(name) < values.size(); }

std::size_t Animator::IndexOf(AnimatorParameter name) const {
  std::size_t index = 0;
  while (index < values.size() && controller.parameters[index].name != name) ++index;
  return index;
}

std::optional<std::size_t> Animator::CheckedIndexOf(AnimatorParameter name, ParameterKind kind) const {
  const std::size_t index = IndexOf(name);
  if (index < values.size() && controller.parameters[index].kind == kind) return index;

  constexpr std::array kKindNames{"bool", "number", "trigger"};
  Console::Error(fmt::format("The animator of {} has no {} \"{}\"", GetObject().Path(),
                             kKindNames[static_cast<std::size_t>(kind)], name.Name()));
  return std::nullopt;
}

double Animator::Read(AnimatorParameter name, ParameterKind kind) const {
  const std::optional<std::size_t> index = CheckedIndexOf(name, kind);
  return index ? values[*index].number : 0;
}

void Animator::Write(AnimatorParameter name, ParameterKind kind, double number) {
  const std::optional<std::size_t> index = CheckedIndexOf(name, kind);
  if (!index || (values[*index].number == number && values[*index].usedBy == 0)) return;
  values[*index] = {number};
  MarkChanged();
}

void Animator::MarkChanged() {
  still = false;
  if (IsActiveAndEnabled() && !std::exchange(changed, true)) PerRun<LateChanges>().Add(*this);
}

void Animator::Play(std::string_view state) {
  for (Playhead& head : heads) {
    if (const AnimatorState* found = head.layer->Find(state)) {
      head.requested = found;
      return MarkChanged();
    }
  }
  Console::Error(fmt::format("The animator of {} has no state \"{}\"", GetObject().Path(), state));
}

bool Animator::IsIn(std::string_view state) const {
  return std::ranges::any_of(heads, [state](const Playhead& head) { return head.state->name == state; });
}

void Animator::AdvanceFrame() {
  // Another frame would write the same pose again, unless something has been set since or has moved what it drives.
  if (still && !changed && rig.IsSettled()) return;
  Advance(realTime ? Time::RealDelta() : Time::Delta());
}

void Animator::Advance(float seconds) {
  if (!IsActiveAndEnabled()) return;
  changed = false;
  still = false;
  bool goesOn = true;
  for (std::size_t i = 0; goesOn && i < heads.size(); ++i) goesOn = Advance(heads[i], seconds);
  for (Value& value : values) {
    if (value.usedBy != 0) value = {};
  }
  if (!goesOn) return;
  shown = true;
  ApplyPose();
  still = std::ranges::all_of(heads, [this](const Playhead& head) { return IsStill(head); });
}

bool Animator::IsStill(const Playhead& head) const {
  const Clip& clip = head.GetClip();
  // Past its last key, with nothing on the way: not a fade, an event or a transition that waits for its time.
  return head.entered && !head.requested && !clip.loops && clip.driveTracks.empty() && head.time >= clip.length &&
         head.age + kTolerance >= head.fade && head.nextEvent >= clip.events.size() && std::isinf(TimeToNextStop(head));
}

// Goes from one event or exit time to the next, so that a long frame does all that many short ones would.
bool Animator::Advance(Playhead& head, float seconds) {
  for (int taken = 0; taken < kMostTransitionsAtOnce;) {
    const Clip& clip = head.GetClip();
    const bool eventIsDue = head.entered && head.nextEvent < clip.events.size() &&
                            clip.events[head.nextEvent].time <= head.time + kTolerance;
    if (eventIsDue) {
      if (!RunNextEvent(head)) return false;
    } else if (head.requested) {
      ++taken;
      if (!Take({.targetState = std::exchange(head.requested, nullptr)}, head)) return false;
    } else if (const Transition* transition = FindTransition(head)) {
      ++taken;
      if (!Take(*transition, head)) return false;
    } else if (!head.entered) {
      if (!Enter(head)) return false;
    } else if (clip.loops && clip.length > kTolerance && head.time + kTolerance >= clip.length) {
      head.time = 0;
      head.nextEvent = 0;
    } else if (seconds > 0) {
      const float step = std::min(seconds, TimeToNextStop(head));
      head.time += step;
      head.age += step;
      seconds -= step;
      taken = 0;
    } else {
      return true;
    }
  }
  Console::Error(
      fmt::format("The animator of {} goes round in circles at \"{}\"", GetObject().Path(), head.state->name));
  return true;
}

float Animator::TimeToNextStop(const Playhead& head) const {
  float nearest = std::numeric_limits<float>::infinity();
  const auto consider = [&nearest](float ahead) {
    if (ahead > kTolerance / 2) nearest = std::min(nearest, ahead);
  };
  const Clip& clip = head.GetClip();
  consider(clip.length - head.time);
  if (head.nextEvent < clip.events.size()) consider(clip.events[head.nextEvent].time - head.time);
  for (const AnimatorState* from : {&head.layer->any, head.state}) {
    for (const Transition& transition : from->transitions) consider(transition.after - head.age);
  }
  return nearest;
}

const Animator::Transition* Animator::FindTransition(const Playhead& head) const {
  for (const Transition& transition : head.layer->any.transitions) {
    if (!Holds(transition, head)) continue;
    if (transition.targetState != head.state) return &transition;
    if (std::ranges::count(transition.conditions, ParameterKind::Trigger, &AnimatorState::Condition::kind) > 0) {
      return &transition;
    }
    break;
  }
  for (const Transition& transition : head.state->transitions) {
    if (Holds(transition, head)) return &transition;
  }
  return nullptr;
}

bool Animator::Holds(const Transition& transition, const Playhead& head) const {
  if (transition.atEnd && (!head.entered || head.time + kTolerance < head.GetClip().length)) return false;
  if (head.age + kTolerance < transition.after) return false;

  using Test = AnimatorState::Condition::Test;
  for (const auto& condition : transition.conditions) {
    const Value& value = values[IndexOf(condition.parameter)];
    const bool passes = condition.test == Test::Above ? value.number > condition.value
                        : condition.test == Test::Below
                            ? value.number < condition.value
                            : (value.number == condition.value) == (condition.test == Test::Equals);
    if (!passes || (value.usedBy & head.bit)) return false;
  }
  return true;
}

bool Animator::Take(const Transition& transition, Playhead& head) {
  for (const auto& condition : transition.conditions) {
    if (condition.kind == ParameterKind::Trigger) values[IndexOf(condition.parameter)].usedBy |= head.bit;
  }
  while (transition.finishesEvents && head.nextEvent < head.GetClip().events.size()) {
    if (!RunNextEvent(head)) return false;
  }

  const float fade = shown ? transition.fade : 0;
  if (fade > 0) {
    Sample(head, sampled);
    head.fadeFrom = sampled;
  }
  head.fade = fade;
  head.time = head.age = 0;
  head.nextEvent = 0;
  const AnimatorState* left = std::exchange(head.state, transition.targetState);
  if (std::exchange(head.entered, false)) {
    for (const AnimatorAction& action : left->exitActions) {
      if (!Perform(action)) return false;
    }
  }
  return Enter(head);
}

bool Animator::Enter(Playhead& head) {
  const Clip& clip = head.GetClip();
  if (clip.loops && clip.length > 0) {
    const double factor = clip.loopStartFactor ? values[IndexOf(*clip.loopStartFactor)].number : 1;
    head.time = std::fmod(std::abs(clip.loopStart * static_cast<float>(factor)), clip.length);
    const auto next = std::ranges::lower_bound(clip.events, head.time, {}, &Clip::Event::time);
    head.nextEvent = static_cast<std::size_t>(next - clip.events.begin());
  }
  for (const AnimatorAction& action : head.state->enterActions) {
    if (!Perform(action)) return false;
  }
  head.entered = true;
  return true;
}

bool Animator::RunNextEvent(Playhead& head) {
  const Clip::Event& event = head.GetClip().events[head.nextEvent++];
  // Not a hair short of it, or the action would miss a key of the same time.
  head.time = std::max(head.time, event.time);
  return Perform(event.action);
}

bool Animator::Perform(const AnimatorAction& action) {
  const int before = interruptions;
  const auto function = action.function;
  ApplyPose();
  if (function && interruptions == before) Guarded([&] { (*function)(*this, GetObject()); });
  return interruptions == before;
}

void Animator::Sample(const Playhead& head, Rig::Pose& pose) {
  const auto& clips = head.state->clips;
  const auto number = static_cast<float>(head.state->blend ? values[IndexOf(*head.state->blend)].number : 0);
  std::size_t below = 0;
  while (below + 1 < clips.size() && clips[below + 1].first <= number) ++below;

  rig.Sample(clips[below].second, head.time, pose);
  if (below + 1 < clips.size()) {
    const float share = InverseLerp(clips[below].first, clips[below + 1].first, number);
    rig.Sample(clips[below + 1].second, head.time, blended);
    for (std::size_t i = 0; i < pose.size(); ++i) pose[i].BlendTo(blended[i], share);
  }
  if (head.age + kTolerance < head.fade) {
    const float share = 1 - Eased(Ease::InOutSine, head.age / head.fade);
    for (std::size_t i = 0; i < pose.size(); ++i) pose[i].BlendTo(head.fadeFrom[i], share);
  }
}

void Animator::ApplyPose() {
  for (const Playhead& head : heads) {
    Sample(head, sampled);
    rig.Stack(sampled);
    rig.StackSteps(head.GetClip(), head.time);
  }
  rig.Apply();
}

}  // namespace tavrin
