/*
 * Plays layered state machines of clips on an object. `SetController` moves the actions and drive
 * setters out of a controller into this animator, and shares the rest with other animators whose
 * controllers have the same shape. Each frame a playhead per layer goes through events,
 * transitions and time, and then the layers' poses are stacked and applied. Actions may call back
 * into the animator, so whatever rebuilds the playheads or disables it raises `interruptions`, and
 * the methods that run actions return false to stop their callers. What is set after the frame's
 * turn is caught up before drawing.
 */
#include "engine/animation/animator.h"

#include <fmt/format.h>

#include <cstring>
#include <unordered_map>

#include "engine/run/console.h"
#include "engine/run/run.h"
#include "engine/time/time.h"

namespace tavrin {
namespace {

/// So that rounding does not cost a clip one frame more than its length.
constexpr float kTolerance = 1e-4f;
/// More transitions than this with no time between them can only be a circle.
constexpr int kMostTransitionsAtOnce = 32;
// Each layer needs its own bit in the 64 bits of `usedBy`.
constexpr std::size_t kMostLayers = 64;

/// Writes the bytes of what it is given, each value with no padding, each sequence after its length.
class ShapeWriter final {
 public:
  void Put(auto value)
    requires std::is_trivially_copyable_v<decltype(value)>
  {
    const std::size_t at = bytes.size();
    bytes.resize(at + sizeof(value));
    std::memcpy(bytes.data() + at, &value, sizeof(value));
  }
  void Put(std::string_view text) {
    // Without the length, "ab" followed by "c" would give the same bytes as "a" followed by "bc".
    Put(text.size());
    bytes.append(text);
  }
  void Put(AnimatorParameter parameter) { Put(parameter.Name()); }
  void Put(const std::optional<AnimatorParameter>& parameter) {
    Put(parameter.has_value());
    if (parameter) Put(*parameter);
  }
  template <class T>
  void Put(const Keyframes<T>& curve) {
    PutKeys(curve.GetKeys());
  }
  /// Keys of a curve or of a track of pictures.
  void PutKeys(const auto& keys) {
    Put(keys.size());
    for (const auto& key : keys) {
      Put(key.time);
      Put(key.value);
      Put(key.ease);
    }
  }

  std::string bytes;
};

}  // namespace

/// The controllers that animators play, each held once for every animator whose controller has its shape. Those that
/// no animator plays any more are let go.
class Animator::SharedControllers final {
 public:
  // Expects a controller that `Bind` has already emptied of its actions and setters, since the
  // shape tells only how many there were and the first one taken is kept for all.
  std::shared_ptr<const AnimatorController> Share(AnimatorController taken) {
    const std::string shape = ShapeOf(taken);
    const std::size_t key = std::hash<std::string>{}(shape);
    for (auto [at, end] = held.equal_range(key); at != end; ++at) {
      std::shared_ptr<const AnimatorController> found = at->second.lock();
      // Equal hashes do not prove equal shapes, so the whole shape is compared. It leaves out the
      // target pointers, so a resolved controller still matches one that is not.
      if (found && ShapeOf(*found) == shape) return found;
    }
    auto made = std::make_shared<AnimatorController>(std::move(taken));
    // The targets are found in the controller where it stays.
    for (AnimatorLayer& layer : made->layers) {
      const auto resolve = [&layer](AnimatorState& state) {
        for (Transition& transition : state.transitions) transition.targetState = &layer.From(transition.target);
      };
      for (AnimatorState& state : layer.states) resolve(state);
      resolve(layer.any);
    }
    // Sweeps only once the map has doubled since the last sweep, which keeps the cost per
    // insertion low. With 100 entries left after a sweep, the next comes at 200.
    if (held.size() >= 2 * livingAfterSweep) Sweep();
    held.emplace(key, made);
    return made;
  }

 private:
  void Sweep() {
    std::erase_if(held, [](const auto& entry) { return entry.second.expired(); });
    // The floor keeps a nearly empty map from being swept at every insertion.
    livingAfterSweep = std::max<std::size_t>(held.size(), 64);
  }

  std::unordered_multimap<std::size_t, std::weak_ptr<const AnimatorController>> held;
  std::size_t livingAfterSweep = 64;
};

/// Catches up, before the frame is drawn, with what was set after an animator had its turn.
class Animator::LateChanges final : public Tracked {
 public:
  LateChanges() { Run::On(Phase::Poses).AddListener(this, &LateChanges::CatchUp); }

  void Add(Animator& animator) { waiting.emplace_back(animator); }

 private:
  void CatchUp() {
    // One animator's pose or event may wake the next.
    constexpr int kMostRounds = 8;
    // Animators that are still waiting after the last round stay in the list for the next frame,
    // so two that keep waking each other cannot hang this one.
    for (int round = 0; round < kMostRounds && !waiting.empty(); ++round) {
      // The swap lets `Add` append to `waiting` while `due` is being walked.
      due.swap(waiting);
      for (const Handle<Animator>& animator : due) {
        // The flag is already down if the animator has had its turn since it was added. No time
        // passes here; only events, requests and transitions that are due take effect.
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
  // The playheads point into the old controller, which may be released when the new one takes its
  // place.
  heads.clear();
  actions.clear();
  drives.clear();
  for (AnimatorLayer& layer : value.layers) {
    // `Rewind` puts each playhead on the first state of its layer, so there has to be one.
    if (layer.states.empty()) throw std::logic_error("A layer of a controller has no state");
    for (AnimatorState& state : layer.states) Bind(value, state);
    Bind(value, layer.any);
  }
  rig.Trim();
  actions.shrink_to_fit();
  drives.shrink_to_fit();
  value.parameters.shrink_to_fit();
  // Without a run, a temporary pool does the preparing. The controller outlives it through the
  // shared pointer, but no other animator will find it.
  controller =
      Run::Exists() ? PerRun<SharedControllers>().Share(std::move(value)) : SharedControllers().Share(std::move(value));
  Rewind();
  MarkChanged();
}

void Animator::Bind(AnimatorController& taken, AnimatorState& state) {
  // Playing looks parameters up without a check, so each one that a blend, a loop start or a
  // condition names is declared here first.
  if (state.blend) taken.Declare(*state.blend, ParameterKind::Number);
  // Actions lie in one list: a state's enter actions, its exit actions, then the events of each
  // clip. With 5 actions there already, 2 enter and 1 exit actions take 5 to 7, and the first
  // clip's events start at 8.
  state.firstAction = actions.size();
  for (auto* list : {&state.enterActions, &state.exitActions}) {
    // An empty action stays behind, so the lists keep the sizes that `ActionsOf` and `ShapeOf`
    // count on.
    for (AnimatorAction& action : *list) actions.push_back(std::exchange(action, {}));
  }
  for (auto& [threshold, clip] : state.clips) {
    if (clip.loopStartFactor) taken.Declare(*clip.loopStartFactor, ParameterKind::Number);
    rig.Bind(clip);
    clip.firstEvent = actions.size();
    for (Clip::Event& event : clip.events) actions.push_back(std::exchange(event.action, {}));
    clip.firstDrive = drives.size();
    for (Clip::DriveTrack& track : clip.driveTracks) drives.push_back(std::exchange(track.setter, {}));
  }
  for (const Transition& transition : state.transitions) {
    for (const auto& condition : transition.conditions) taken.Declare(condition.parameter, condition.kind);
  }
}

// Everything that playing reads from the controller must be written here. A field left out would
// let animators whose controllers differ in it share one of them. Actions and setters count only
// by number, as each animator keeps its own.
std::string Animator::ShapeOf(const AnimatorController& taken) {
  ShapeWriter out;
  out.Put(taken.parameters.size());
  for (const auto& parameter : taken.parameters) {
    out.Put(parameter.name);
    out.Put(parameter.kind);
    out.Put(parameter.initial);
  }
  const auto putClip = [&out](const Clip& clip) {
    out.Put(clip.tracks.size());
    for (const Clip::Track& track : clip.tracks) {
      out.Put(track.mode);
      out.Put(track.curve);
      out.Put(track.from);
      out.Put(track.channel);
    }
    out.Put(clip.spriteTracks.size());
    for (const Clip::SpriteTrack& track : clip.spriteTracks) {
      out.PutKeys(track.sprites.keys);
      out.Put(track.from);
      out.Put(track.channel);
    }
    out.Put(clip.driveTracks.size());
    for (const Clip::DriveTrack& track : clip.driveTracks) out.Put(track.curve);
    out.Put(clip.events.size());
    for (const Clip::Event& event : clip.events) out.Put(event.time);
    out.Put(clip.length);
    out.Put(clip.loops);
    out.Put(clip.loopStart);
    out.Put(clip.loopStartFactor);
  };
  const auto putState = [&](const AnimatorState& state) {
    out.Put(state.name);
    out.Put(state.clips.size());
    for (const auto& [threshold, clip] : state.clips) {
      out.Put(threshold);
      putClip(clip);
    }
    out.Put(state.blend);
    out.Put(state.transitions.size());
    for (const Transition& transition : state.transitions) {
      out.Put(transition.target);
      out.Put(transition.conditions.size());
      for (const auto& condition : transition.conditions) {
        out.Put(condition.parameter);
        out.Put(condition.kind);
        out.Put(condition.test);
        out.Put(condition.value);
      }
      out.Put(transition.atEnd);
      out.Put(transition.after);
      out.Put(transition.fade);
      out.Put(transition.finishesEvents);
    }
    // The offsets that `Bind` hands out follow from these counts and those of events and drive
    // tracks, so controllers of one shape agree on them.
    out.Put(state.enterActions.size());
    out.Put(state.exitActions.size());
  };
  out.Put(taken.layers.size());
  for (const AnimatorLayer& layer : taken.layers) {
    out.Put(layer.states.size());
    for (const AnimatorState& state : layer.states) putState(state);
    putState(layer.any);
  }
  return std::move(out.bytes);
}

void Animator::Rewind() {
  // Tells an action that is still running further up the stack that its playhead is gone.
  ++interruptions;
  shown = false;
  still = false;
  values.clear();
  values.reserve(controller->parameters.size());
  for (const auto& parameter : controller->parameters) values.push_back({parameter.initial});
  heads.clear();
  heads.reserve(controller->layers.size());
  for (const AnimatorLayer& layer : controller->layers) {
    // The bit follows from the layer's place: 1 for the first, 2 for the second, 4 for the third.
    // No state is entered yet, so the enter actions wait for the next advance.
    heads.push_back({.layer = &layer, .bit = std::uint64_t{1} << heads.size(), .state = &layer.states.front()});
  }
  rig.Apply();
}

void Animator::OnEnabled() {
  Run::On(Phase::Animators).AddListener(this, &Animator::AdvanceFrame);
  // A flag left standing from before the animator was disabled would keep `MarkChanged` from
  // adding it to the waiting list.
  changed = false;
  MarkChanged();
}

void Animator::OnDisabled() {
  Run::On(Phase::Animators).RemoveListener(this, &Animator::AdvanceFrame);
  ++interruptions;
  // If only the component was switched off, the object stays in view, so its state is kept and the
  // next transition may still fade.
  if (GetObject().IsActiveInHierarchy()) return;
  shown = false;
  if (!keepsState) Rewind();
}

bool Animator::HasParameter(AnimatorParameter name) const { return IndexOf(name) < values.size(); }

// Gives `values.size()` for an unknown name, which callers have to test before they use it as an
// index.
std::size_t Animator::IndexOf(AnimatorParameter name) const {
  std::size_t index = 0;
  while (index < values.size() && controller->parameters[index].name != name) ++index;
  return index;
}

std::optional<std::size_t> Animator::CheckedIndexOf(AnimatorParameter name, ParameterKind kind) const {
  const std::size_t index = IndexOf(name);
  if (index < values.size() && controller->parameters[index].kind == kind) return index;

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
  // An equal number is still written if a layer has used the trigger during this advance;
  // otherwise setting it again from an action would be lost.
  if (!index || (values[*index].number == number && values[*index].usedBy == 0)) return;
  values[*index] = {number};
  MarkChanged();
}

void Animator::MarkChanged() {
  still = false;
  // The flag goes up with the first change, so an animator is not added again until an advance has
  // lowered it. A disabled one is added by `OnEnabled` instead.
  if (IsActiveAndEnabled() && !std::exchange(changed, true)) PerRun<LateChanges>().Add(*this);
}

void Animator::Play(std::string_view state) {
  for (Playhead& head : heads) {
    if (const AnimatorState* found = head.layer->Find(state)) {
      // Only a request: the next advance goes there, after any events that are due. The first
      // layer with such a state takes it, and a later request for the same layer replaces it.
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
  // Lowered before any action runs, so that what an action sets marks the animator again.
  changed = false;
  still = false;
  bool goesOn = true;
  // After an interruption the playheads may have been rebuilt, so the loop ends without touching
  // them.
  for (std::size_t i = 0; goesOn && i < heads.size(); ++i) goesOn = Advance(heads[i], seconds);
  for (Value& value : values) {
    // Triggers are reset only after all layers have had their turn, so that one trigger can move
    // several layers. One that no layer used stays set.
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
  // Each round does the first thing that is due: an event, a request, a transition, entering the
  // state, looping, and only then letting time pass. `taken` counts the transitions since time
  // last moved.
  for (int taken = 0; taken < kMostTransitionsAtOnce;) {
    const Clip& clip = head.GetClip();
    const bool eventIsDue = head.entered && head.nextEvent < clip.events.size() &&
                            clip.events[head.nextEvent].time <= head.time + kTolerance;
    if (eventIsDue) {
      if (!RunNextEvent(head)) return false;
    } else if (head.requested) {
      ++taken;
      // The request is cleared before any action runs, so a `Play` from one of them stands for the
      // next round.
      if (!Take({.targetState = std::exchange(head.requested, nullptr)}, head)) return false;
    } else if (const Transition* transition = FindTransition(head)) {
      ++taken;
      if (!Take(*transition, head)) return false;
    } else if (!head.entered) {
      if (!Enter(head)) return false;
    } else if (clip.loops && clip.length > kTolerance && head.time + kTolerance >= clip.length) {
      // Transitions were tried first, so one that waits for the clip's end leaves before the clip
      // starts over. A looping clip no longer than the tolerance does not get here, as it would
      // start over without end.
      head.time = 0;
      head.nextEvent = 0;
    } else if (seconds > 0) {
      // With 0.1 seconds to go and an event 0.03 ahead, this moves 0.03, the next round runs the
      // event, and 0.07 are left.
      const float step = std::min(seconds, TimeToNextStop(head));
      head.time += step;
      head.age += step;
      seconds -= step;
      taken = 0;
    } else {
      return true;
    }
  }
  // The rest of this layer's time is dropped, but the other layers still advance.
  Console::Error(
      fmt::format("The animator of {} goes round in circles at \"{}\"", GetObject().Path(), head.state->name));
  return true;
}

float Animator::TimeToNextStop(const Playhead& head) const {
  float nearest = std::numeric_limits<float>::infinity();
  const auto consider = [&nearest](float ahead) {
    // Stops that have passed or are this close already count as reached; stepping to them could
    // move time by nothing.
    if (ahead > kTolerance / 2) nearest = std::min(nearest, ahead);
  };
  const Clip& clip = head.GetClip();
  // The end is a stop for clips that do not loop too, since a transition may wait for it. The end
  // of a fade is none, which is why `IsStill` tests that apart.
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
    // Transitions from `any` come before the state's own. One that leads to the current state
    // restarts it only if it has a trigger, since a lasting condition would restart it over and
    // over.
    if (transition.targetState != head.state) return &transition;
    if (std::ranges::count(transition.conditions, ParameterKind::Trigger, &AnimatorState::Condition::kind) > 0) {
      return &transition;
    }
    // The first that holds decides: later ones from `any` cannot pull the playhead away from where
    // it already is, though the state's own may still do so.
    break;
  }
  for (const Transition& transition : head.state->transitions) {
    if (Holds(transition, head)) return &transition;
  }
  return nullptr;
}

bool Animator::Holds(const Transition& transition, const Playhead& head) const {
  if (transition.atEnd && (!head.entered || head.time + kTolerance < head.GetClip().length)) return false;
  // `age` counts from when the state was taken and, unlike `time`, does not go back to 0 when the
  // clip loops.
  if (head.age + kTolerance < transition.after) return false;

  using Test = AnimatorState::Condition::Test;
  for (const auto& condition : transition.conditions) {
    const Value& value = values[IndexOf(condition.parameter)];
    // The last branch serves both tests of equality: for `Equals` the numbers must match, for its
    // opposite they must differ.
    const bool passes = condition.test == Test::Above ? value.number > condition.value
                        : condition.test == Test::Below
                            ? value.number < condition.value
                            : (value.number == condition.value) == (condition.test == Test::Equals);
    // A trigger counts once per layer in an advance. The bit bars only the layer that used it.
    if (!passes || (value.usedBy & head.bit)) return false;
  }
  return true;
}

bool Animator::Take(const Transition& transition, Playhead& head) {
  for (const auto& condition : transition.conditions) {
    // Marked rather than reset, since later layers may need the same trigger in this advance.
    if (condition.kind == ParameterKind::Trigger) values[IndexOf(condition.parameter)].usedBy |= head.bit;
  }
  while (transition.finishesEvents && head.nextEvent < head.GetClip().events.size()) {
    if (!RunNextEvent(head)) return false;
  }

  // Before the first pose has been shown there is nothing to fade from, so the target appears at
  // once.
  const float fade = shown ? transition.fade : 0;
  if (fade > 0) {
    // Sampled before the playhead moves, with any fade still under way, so a transition that cuts
    // into another starts from what is on show.
    Sample(head, sampled);
    head.fadeFrom = sampled;
  }
  head.fade = fade;
  head.time = head.age = 0;
  head.nextEvent = 0;
  const AnimatorState* left = std::exchange(head.state, transition.targetState);
  // A state can be left before it was entered, if a transition already holds; then its exit
  // actions do not run. By now `IsIn` already reports the new state.
  if (std::exchange(head.entered, false)) {
    for (const AnimatorAction& action : ActionsOf(*left, true)) {
      if (!Perform(action)) return false;
    }
  }
  return Enter(head);
}

bool Animator::Enter(Playhead& head) {
  const Clip& clip = head.GetClip();
  if (clip.loops && clip.length > 0) {
    const double factor = clip.loopStartFactor ? values[IndexOf(*clip.loopStartFactor)].number : 1;
    // With a loop start of 0.75, a factor of 2 and a length of 1, the clip starts at 0.5. A
    // negative product counts by its size.
    head.time = std::fmod(std::abs(clip.loopStart * static_cast<float>(factor)), clip.length);
    // Events before the start are skipped in this first round, and one exactly at it still runs.
    // The search needs the events in order of time.
    const auto next = std::ranges::lower_bound(clip.events, head.time, {}, &Clip::Event::time);
    head.nextEvent = static_cast<std::size_t>(next - clip.events.begin());
  }
  for (const AnimatorAction& action : ActionsOf(*head.state, false)) {
    if (!Perform(action)) return false;
  }
  head.entered = true;
  return true;
}

bool Animator::RunNextEvent(Playhead& head) {
  const Clip& clip = head.GetClip();
  // Moved on before the action runs, so that the same event cannot run twice.
  const std::size_t index = head.nextEvent++;
  // Not a hair short of it, or the action would miss a key of the same time.
  head.time = std::max(head.time, clip.events[index].time);
  return Perform(actions[clip.firstEvent + index]);
}

std::span<const AnimatorAction> Animator::ActionsOf(const AnimatorState& state, bool onExit) const {
  // Exit actions lie right behind the enter actions, in the order in which `Bind` stored them.
  const std::size_t first = state.firstAction + (onExit ? state.enterActions.size() : 0);
  return std::span(actions).subspan(first, onExit ? state.exitActions.size() : state.enterActions.size());
}

bool Animator::Perform(const AnimatorAction& action) {
  const int before = interruptions;
  // A copy, since the action may give the animator another controller, and with it other actions.
  const auto function = action.function;
  // The action finds the object posed for this very moment. Applying the pose may itself
  // interrupt, hence the test before the call as well as after it.
  ApplyPose();
  if (function && interruptions == before) Guarded([&] { (*function)(*this, GetObject()); });
  return interruptions == before;
}

void Animator::Sample(const Playhead& head, Rig::Pose& pose) {
  const auto& clips = head.state->clips;
  const auto number = static_cast<float>(head.state->blend ? values[IndexOf(*head.state->blend)].number : 0);
  // Finds the last clip whose threshold is not above the number, or the first clip if there is
  // none. The thresholds must ascend.
  std::size_t below = 0;
  while (below + 1 < clips.size() && clips[below + 1].first <= number) ++below;

  rig.Sample(clips[below].second, head.time, pose);
  if (below + 1 < clips.size()) {
    // With thresholds 0, 1 and 3 and a number of 2, the clips at 1 and 3 are mixed half and half.
    // Beyond the last threshold the last clip plays alone.
    const float share = InverseLerp(clips[below].first, clips[below + 1].first, number);
    rig.Sample(clips[below + 1].second, head.time, blended);
    for (std::size_t i = 0; i < pose.size(); ++i) pose[i].BlendTo(blended[i], share);
  }
  if (head.age + kTolerance < head.fade) {
    // The share of the old pose falls from 1 to 0 over the fade. A fade of 0 fails the test above,
    // so there is no division by zero.
    const float share = 1 - Eased(Ease::InOutSine, head.age / head.fade);
    for (std::size_t i = 0; i < pose.size(); ++i) pose[i].BlendTo(head.fadeFrom[i], share);
  }
}

void Animator::ApplyPose() {
  for (const Playhead& head : heads) {
    Sample(head, sampled);
    // All layers use the same buffer, so each pose has to be stacked before the next is sampled.
    rig.Stack(sampled);
    rig.StackSteps(head.GetClip(), head.time, drives);
  }
  rig.Apply();
}

}  // namespace tavrin
