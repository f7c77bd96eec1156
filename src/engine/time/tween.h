#pragma once

#include <functional>
#include <optional>
#include <variant>

#include "engine/math/curve.h"
#include "engine/scene/property.h"
#include "engine/time/wait.h"

namespace tavrin {

class TweenNode;

/// A standard ease, or a curve over the times 0..1.
using Easing = std::variant<Ease, Curve>;

/// How a tween runs: `0.3f`, `{0.3f, Ease::OutBack}`, or any record that has a `time`, a `delay` and an `ease`.
struct Timing {
  Timing(float time, Easing ease = Ease::Unset, float delay = 0) : time(time), delay(delay), ease(std::move(ease)) {}
  template <class Record>
    requires requires(const Record& record) { Easing(record.ease), record.time + record.delay; }
  Timing(const Record& record) : Timing(record.time, record.ease, record.delay) {}

  float time;
  float delay;
  Easing ease;
};

/// A change over time, or a sequence of them. It plays from its creation, in game time, whether its target is active or
/// not, and takes the value that it starts from when its delay is over.
///
/// This is a handle: copy it freely. On an empty one, or after the end, every call does nothing. A tween whose target
/// or owner is gone ends without a callback, so pass `this` as the owner wherever a callback captures it.
class Tween final {
 public:
  using Callback = std::function<void()>;

  Tween() = default;

  // Tweens of a property, whose target is what has it: the object, the rectangle, the graphic.

  template <class T>
  static Tween To(Property<T> property, typename Property<T>::Value to, Timing timing) {
    return Create(property.GetLifeline(), std::move(timing),
                  [property, to, from = std::optional<T>()](float share) mutable {
                    if (!from) from = property.Get();
                    property.Set(Blend(*from, to, share));
                  });
  }
  /// These three move a canvas rectangle, graphic or group by its anchored position, all else by its local one.
  static Tween Move(auto& target, Vector2 to, Timing timing) { return To(PositionOf(target), to, std::move(timing)); }
  static Tween MoveX(auto& target, float x, Timing timing) {
    return To(PositionAxisOf<0>(target), x, std::move(timing));
  }
  static Tween MoveY(auto& target, float y, Timing timing) {
    return To(PositionAxisOf<1>(target), y, std::move(timing));
  }
  static Tween MoveInWorld(ObjectRef target, Vector2 to, Timing timing);
  static Tween Scale(ObjectRef target, Vector2 to, Timing timing);
  static Tween Scale(ObjectRef target, float to, Timing timing);
  /// To that local angle, the shorter way round.
  static Tween Rotate(ObjectRef target, float degrees, Timing timing);
  /// By that angle, which may be many turns.
  static Tween RotateBy(ObjectRef target, float degrees, Timing timing);
  static Tween Tint(auto& graphic, Color to, Timing timing) { return To(ColorOf(graphic), to, std::move(timing)); }
  static Tween Fade(auto& graphic, float alpha, Timing timing) {
    return To(AlphaOf(graphic), alpha, std::move(timing));
  }
  static Tween Fill(auto& image, float to, Timing timing) { return To(FillOf(image), to, std::move(timing)); }

  /// Jolts `vibrato` times a second, ever more weakly, each time within `randomness` degrees of straight back, and ends
  /// where it began: `Shake(PositionOf(target), ...)`.
  static Tween Shake(Property<Vector2> property, float time, float strength, int vibrato = 10, float randomness = 90);
  /// Out by `punch` and back, swinging `vibrato` times a second; `elasticity` (0..1) is how far it swings the other
  /// way.
  static Tween Punch(Property<Vector2> property, Vector2 punch, float time, int vibrato = 10, float elasticity = 1);

  // Tweens that belong to an owner, which may be null.

  /// Hands each value to `apply`. `from` sets the type: `0` counts in whole numbers, `0.0f` does not.
  template <class T, class F>
  static Tween Value(const Tracked* owner, T from, std::type_identity_t<T> to, Timing timing, F apply) {
    return Create(LifelineOrNone(owner), std::move(timing),
                  [from, to, apply = std::move(apply)](float share) mutable { apply(Blend(from, to, share)); });
  }
  /// Calls `callback` after `seconds` of real time, or at once if it is completed before.
  static Tween DelayedCall(const Tracked* owner, float seconds, Callback callback);
  /// An empty sequence. Its own ease, linear unless set, bends the time of all its steps.
  static Tween Sequence(const Tracked* owner);

  // The steps of a sequence, added before it starts. It takes a tween over, with its delay.

  /// After all that it holds so far.
  Tween Append(Tween step) const;
  Tween AppendInterval(float seconds) const;
  Tween AppendCallback(Callback callback) const;
  /// Together with what was last appended, be that an interval or a callback.
  Tween Join(Tween step) const;

  // Settings.

  Tween SetEase(Easing ease) const;
  Tween SetDelay(float seconds) const;
  Tween SetRealTime(bool realTime = true) const;

  // Callbacks. Each call adds one. An exception ends only the callback that raised it.

  /// When the delay is over, before the first value.
  Tween OnStart(Callback callback) const;
  /// After each value.
  Tween OnUpdate(Callback callback) const;
  Tween OnComplete(Callback callback) const;
  /// When it ends, whether it was completed or not; after `OnComplete`.
  Tween OnKill(Callback callback) const;

  // Control.

  /// Not ended yet, though perhaps paused or in its delay.
  bool IsActive() const;
  bool IsPlaying() const;
  /// In seconds, its delay included; 0 after the end.
  float TotalTime() const;
  Tween Pause() const;
  Tween Play() const;
  /// Ends it where it stands.
  void Kill() const;
  /// Ends it at its end values, with all the callbacks that are still due.
  void Complete() const;
  /// Kills every tween of that target or owner, those inside sequences too.
  static void KillAll(const Tracked& target);

  /// Lasts until it has ended in any way. `co_await tween` does the same.
  Wait WaitForEnd() const;
  Wait::Awaiter operator co_await() const { return {WaitForEnd()}; }

  /// Makes room for this many tweens and sequences at a time.
  static void Reserve(int tweens, int sequences);
  /// A sequence counts as one.
  static int ActiveCount();

  friend bool operator==(const Tween&, const Tween&) = default;

 private:
  template <class T>
  static T Blend(const T& from, const T& to, float share) {
    if (share == 1) return to;
    if constexpr (std::is_integral_v<T>) {
      return static_cast<T>(std::llround(std::lerp(static_cast<double>(from), static_cast<double>(to), share)));
    } else {
      return Lerp(from, to, share);
    }
  }
  static Lifeline LifelineOrNone(const Tracked* owner) { return owner ? owner->GetLifeline() : Lifeline(); }
  /// `apply` is given the eased share of the way.
  static Tween Create(Lifeline owner, Timing timing, std::function<void(float)> apply);
  /// Offsets the property from its first value by each of `offsets` in turn, and then by nothing.
  static Tween Wobble(Property<Vector2> property, float time, const std::vector<Vector2>& offsets);

  /// Null after the end.
  TweenNode* Find() const;
  Tween AddStep(Tween step, bool joined) const;

  TweenNode* node = nullptr;
  Lifeline lifeline;
};

}  // namespace tavrin
