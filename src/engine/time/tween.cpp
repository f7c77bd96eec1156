/*
 * Turns each kind of tween into a node that the run's Tweener plays, and hands out light handles
 * to it. The factories end in Create, whose closure maps an eased share of the way to a value;
 * those that start from a property read it at the closure's first call, which comes after the
 * delay. Settings and controls go through Find, so they do nothing once the tween has ended.
 * AddStep moves a tween out of the Tweener's list into a sequence, which drives it from then on.
 */
#include "engine/time/tween.h"

#include "engine/run/console.h"
#include "engine/run/random.h"
#include "engine/run/run.h"
#include "engine/time/tweener.h"

namespace tavrin {
namespace {

using Moment = TweenNode::Moment;

/// The swings of a shake or a punch before the last one, which leads back to rest.
int SwingCount(float time, int vibrato) {
  // One swing is set aside for the way back: 0.5 s at 10 a second gives 5 - 1 = 4. At least one
  // remains, so that FadeOut has a count to divide by.
  return std::max(1, static_cast<int>(time * static_cast<float>(vibrato)) - 1);
}

// With 4 swings the strengths are 1, 0.75, 0.5 and 0.25.
float FadeOut(int swing, int count) { return 1 - static_cast<float>(swing) / static_cast<float>(count); }

}  // namespace

Tween Tween::Create(Lifeline owner, Timing timing, std::function<void(float)> apply) {
  TweenNode& node = PerRun<Tweener>().Add();
  node.owner = owner;
  node.apply = std::move(apply);
  node.ease = std::move(timing.ease);
  node.delay = std::max(0.0f, timing.delay);
  node.duration = std::max(0.0f, timing.time);

  Tween tween;
  tween.node = &node;
  // Nodes are reused, so the pointer alone cannot tell this tween from a later one. Clear cuts
  // this lifeline before the node is handed out again.
  tween.lifeline = node.GetLifeline();
  return tween;
}

Tween Tween::MoveInWorld(ObjectRef target, Vector2 to, Timing timing) {
  return To(WorldPositionOf(target), to, std::move(timing));
}

Tween Tween::Scale(ObjectRef target, Vector2 to, Timing timing) { return To(ScaleOf(target), to, std::move(timing)); }

Tween Tween::Scale(ObjectRef target, float to, Timing timing) { return Scale(target, {to, to}, std::move(timing)); }

Tween Tween::Rotate(ObjectRef target, float degrees, Timing timing) {
  return Create(target.object.GetLifeline(), std::move(timing),
                [&object = target.object, degrees, from = std::optional<float>()](float share) mutable {
                  // The start is moved by whole turns to within 180 degrees of the target. From
                  // 350 to 10 the remainder of 340 is -20, so it runs from -10 up to 10 rather
                  // than back through 180.
                  if (!from) from = degrees + std::remainder(object.LocalRotation() - degrees, 360.0f);
                  object.SetLocalRotation(Blend(*from, degrees, share));
                });
}

Tween Tween::RotateBy(ObjectRef target, float degrees, Timing timing) {
  return Create(target.object.GetLifeline(), std::move(timing),
                [&object = target.object, degrees, from = std::optional<float>()](float share) mutable {
                  // Nothing is wrapped here, so 720 degrees goes round twice.
                  if (!from) from = object.LocalRotation();
                  object.SetLocalRotation(*from + degrees * share);
                });
}

Tween Tween::Shake(Property<Vector2> property, float time, float strength, int vibrato, float randomness) {
  std::vector<Vector2> offsets;
  float angle = Random::Range(0.0f, 360.0f);
  for (int i = 0, count = SwingCount(time, vibrato); i < count; ++i) {
    offsets.push_back(UnitVectorAt(angle) * strength * FadeOut(i, count));
    // Half a turn plus a random part: with a randomness of 0 the shake stays on one line through
    // the rest position.
    angle += 180 + Random::Range(-randomness, randomness);
  }
  return Wobble(property, time, offsets);
}

Tween Tween::Punch(Property<Vector2> property, Vector2 punch, float time, int vibrato, float elasticity) {
  std::vector<Vector2> offsets;
  for (int i = 0, count = SwingCount(time, vibrato); i < count; ++i) {
    // Even swings go out and odd ones come back. A punch of 10 with 4 swings and an elasticity of
    // 0.5 gives 10, -3.75, 5 and -1.25.
    offsets.push_back(punch * FadeOut(i, count) * (i % 2 == 0 ? 1 : -Clamp01(elasticity)));
  }
  return Wobble(property, time, offsets);
}

Tween Tween::Wobble(Property<Vector2> property, float time, const std::vector<Vector2>& offsets) {
  const auto swings = static_cast<float>(offsets.size() + 1);
  std::vector<Keyframes<Vector2>::Key> keys(1);
  // The list already holds one key, so the first offset lands one swing in. Four offsets make 5
  // swings, with keys at 0.2, 0.4, 0.6 and 0.8 and the return at 1.
  for (const Vector2& offset : offsets)
    keys.push_back({static_cast<float>(keys.size()) / swings, offset, Ease::OutQuad});
  keys.push_back({1, {}, Ease::InOutQuad});

  return Create(
      property.GetLifeline(), {time, Ease::Linear},
      [property, path = Keyframes<Vector2>(std::move(keys)), rest = std::optional<Vector2>()](float share) mutable {
        // The offsets are added to this one reading. Reading the property anew each time would
        // pile them up.
        if (!rest) rest = property.Get();
        property.Set(*rest + path.Evaluate(share));
      });
}

Tween Tween::DelayedCall(const Tracked* owner, float seconds, Callback callback) {
  // There is nothing to apply; the duration itself is the wait, and completing the tween early
  // makes the call early.
  return Create(LifelineOrNone(owner), seconds, nullptr).SetRealTime().OnComplete(std::move(callback));
}

Tween Tween::Sequence(const Tracked* owner) {
  // The duration stays 0 until Measure works it out from the steps.
  const Tween sequence = Create(LifelineOrNone(owner), {0, Ease::Linear}, nullptr);
  sequence.node->isSequence = true;
  return sequence;
}

Tween Tween::Append(Tween step) const { return AddStep(step, false); }

// A tween without a setter or an owner, there only to take up time.
Tween Tween::AppendInterval(float seconds) const { return Append(Create({}, seconds, nullptr)); }

Tween Tween::AppendCallback(Callback callback) const {
  return Append(Create({}, 0, nullptr).OnComplete(std::move(callback)));
}

Tween Tween::Join(Tween step) const { return AddStep(step, true); }

Tween Tween::AddStep(Tween step, bool joined) const {
  // A step offered to an ended sequence is killed, or it would go on playing by itself. It then
  // counts as ended too, so the next line returns before the node is touched.
  if (!Find()) step.Kill();
  if (!step.Find()) return *this;

  // Withdraw stands last because it changes the playing list: a step that fails an earlier test
  // stays there and plays on its own. Steps are laid out at the start, hence no additions after
  // it.
  if (node->isSequence && !node->started && step != *this && PerRun<Tweener>().Withdraw(*step.node)) {
    node->steps.push_back({step.node, joined});
  } else {
    Console::Error("A tween can be added to one sequence, before that starts");
  }
  return *this;
}

Tween Tween::SetEase(Easing ease) const {
  if (Find()) node->ease = std::move(ease);
  return *this;
}

Tween Tween::SetDelay(float seconds) const {
  if (Find()) node->delay = std::max(0.0f, seconds);
  return *this;
}

Tween Tween::SetRealTime(bool realTime) const {
  // Advance reads this only for the tweens that it plays itself. A step runs on its sequence's
  // clock.
  if (Find()) node->realTime = realTime;
  return *this;
}

Tween Tween::OnStart(Callback callback) const {
  if (Find()) node->On(Moment::Start, std::move(callback));
  return *this;
}

Tween Tween::OnUpdate(Callback callback) const {
  if (Find()) node->On(Moment::Update, std::move(callback));
  return *this;
}

Tween Tween::OnComplete(Callback callback) const {
  if (Find()) node->On(Moment::Complete, std::move(callback));
  return *this;
}

Tween Tween::OnKill(Callback callback) const {
  if (Find()) node->On(Moment::Kill, std::move(callback));
  return *this;
}

bool Tween::IsActive() const { return Find() != nullptr; }

bool Tween::IsPlaying() const { return Find() && !node->paused; }

// For a sequence that has not started, this lays the steps out afresh, so it counts those added so
// far.
float Tween::TotalTime() const { return Find() ? node->Measure() : 0; }

Tween Tween::Pause() const {
  if (Find()) node->paused = true;
  return *this;
}

Tween Tween::Play() const {
  if (Find()) node->paused = false;
  return *this;
}

void Tween::Kill() const {
  if (Find()) node->Kill();
}

void Tween::Complete() const {
  if (Find()) node->Complete();
}

void Tween::KillAll(const Tracked& target) {
  if (Tweener* tweener = Run::Find<Tweener>()) tweener->KillAllOf(target.GetLifeline());
}

Wait Tween::WaitForEnd() const {
  // The copied handle can be asked even after the node has been reused, since Find checks the
  // lifeline first.
  return WaitUntil([tween = *this] { return !tween.IsActive(); });
}

void Tween::Reserve(int tweens, int sequences) {
  // Sequences and plain tweens are nodes of the same pool, so the two numbers are added up.
  PerRun<Tweener>().Reserve(static_cast<std::size_t>(std::max(0, tweens + sequences)));
}

int Tween::ActiveCount() { return PerRun<Tweener>().ActiveCount(); }

// The lifeline is tested before the pointer is followed, as an empty handle has a null node.
TweenNode* Tween::Find() const { return lifeline.IsAlive() && node->IsActive() ? node : nullptr; }

}  // namespace tavrin
