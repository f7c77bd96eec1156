#pragma once

#include <limits>
#include <optional>
#include <vector>

#include "engine/animation/animator_action.h"
#include "engine/animation/animator_parameter.h"
#include "engine/math/curve.h"
#include "engine/render/sprite.h"
#include "engine/scene/property.h"

namespace tavrin {

/// The values of one track: a constant, or keys of {seconds, value} or {seconds, value, ease} in the order of time.
template <class T>
class ClipKeys final {
 public:
  struct Key {
    /// `ease` is how the value comes here from the key before.
    Key(float time, T value, Ease ease = Ease::InOutSine) : time(time), value(std::move(value)), ease(ease) {}

    float time;
    T value;
    Ease ease;
  };

  ClipKeys(T constant) : keys{Key(0, std::move(constant))} {}
  ClipKeys(const char* id)
    requires std::same_as<T, Sprite>
      : ClipKeys(Sprite(id)) {}
  ClipKeys(float x, float y)
    requires std::same_as<T, Vector2>
      : ClipKeys(Vector2(x, y)) {}
  ClipKeys(std::initializer_list<Key> keys) : keys(keys) {}
  ClipKeys(std::vector<Key> keys) : keys(std::move(keys)) {}

  /// The curve of `pick(value)`.
  template <class F = std::identity>
  Curve ToCurve(F pick = {}) const {
    std::vector<Curve::Key> picked;
    for (const Key& key : keys) picked.push_back({key.time, std::invoke(pick, key.value), key.ease});
    return Curve(std::move(picked));
  }

  std::vector<Key> keys;
};

/// A pose or a movement of particular objects, as tracks of keys, with events at given times:
///
///     Clip().Scale(star, {{0, 0}, {0.3f, 1, Ease::OutBack}}).Alpha(glow, 0.5f).At(0.3f, &Reward::Landed)
///
/// It lasts until its last key or event, and then holds its last pose unless it loops. A property rests at whatever
/// the template or other code last gave it, and goes back there when no clip drives it. Let one animator drive a
/// property, and no tween at the same time; where two must move one thing, give each an object of its own.
class Clip final {
 public:
  // Tracks that count from the rest pose, or from the layers below.

  /// Offsets. On a canvas, pass the rectangle, graphic or group rather than the object, so that its anchors hold.
  Clip& Move(auto& target, const ClipKeys<Vector2>& offsets) { return AddPosition(target, Mode::Offset, offsets); }
  Clip& MoveX(auto& target, const ClipKeys<float>& offsets) {
    return Add(PositionAxisOf<0>(target), Mode::Offset, offsets.ToCurve());
  }
  Clip& MoveY(auto& target, const ClipKeys<float>& offsets) {
    return Add(PositionAxisOf<1>(target), Mode::Offset, offsets.ToCurve());
  }
  /// Degrees anticlockwise.
  Clip& Rotate(ObjectRef target, const ClipKeys<float>& degrees);
  /// Factors, so build the object at its full size.
  Clip& Scale(ObjectRef target, const ClipKeys<float>& factors);
  Clip& ScaleX(ObjectRef target, const ClipKeys<float>& factors);
  Clip& ScaleY(ObjectRef target, const ClipKeys<float>& factors);
  Clip& Stretch(ObjectRef target, const ClipKeys<Vector2>& factors);

  // Tracks that set a value. A second one for the same property takes over at its first key.

  Clip& Place(auto& target, const ClipKeys<Vector2>& positions) { return AddPosition(target, Mode::Set, positions); }
  /// Of a sprite, an image, a text or a group.
  Clip& Alpha(auto& target, const ClipKeys<float>& alphas) { return Set(AlphaOf(target), alphas); }
  /// Red, green and blue; the alpha is left to `Alpha`.
  Clip& Tint(auto& target, const ClipKeys<Color>& colors) {
    Add(ColorChannelOf<&Color::r>(target), Mode::Set, colors.ToCurve(&Color::r));
    Add(ColorChannelOf<&Color::g>(target), Mode::Set, colors.ToCurve(&Color::g));
    return Add(ColorChannelOf<&Color::b>(target), Mode::Set, colors.ToCurve(&Color::b));
  }
  Clip& Fill(auto& image, const ClipKeys<float>& amounts) { return Set(FillOf(image), amounts); }
  /// Any other number; see `PropertyOf`.
  Clip& Set(Property<float> property, const ClipKeys<float>& values);
  /// Of an object below the animator's own. In a cross-fade it is active if either state has it so. Before the first
  /// key it is as at that key.
  Clip& Active(ObjectRef target, const ClipKeys<bool>& states);
  /// Shows each sprite from the time of its key on.
  template <class Target>
  Clip& Sprites(Target& target, const ClipKeys<Sprite>& sprites) {
    return AddSprites(PropertyOf<&Target::GetSprite, &Target::SetSprite>(target), sprites);
  }
  /// Hands the value to `setter` in each frame of the clip. Such a track neither fades nor goes back to rest.
  Clip& Drive(std::function<void(float)> setter, const ClipKeys<float>& values);

  // Time.

  /// Runs `action` once each time the clip passes `seconds`, however long the frame, with the pose of that moment.
  Clip& At(float seconds, AnimatorAction action);
  /// Adds the tracks and events of `other`, `delay` seconds late. Until then they hold their first values.
  Clip& With(const Clip& other, float delay = 0);
  /// Makes it last at least this long.
  Clip& Lasting(float seconds);
  /// Repeats it, the first time from `startSeconds` on.
  Clip& Loop(float startSeconds = 0);
  /// Repeats it, the first time from `secondsEach` times a number parameter on, to set like things out of step.
  Clip& Loop(AnimatorParameter start, float secondsEach);

  float Length() const { return length; }
  /// Its pose at that time, as a clip that stands still.
  Clip PoseAt(float seconds) const;

 private:
  friend class Animator;
  friend class Rig;

  enum class Mode { Set, Offset, Factor };
  static constexpr float kAlways = -std::numeric_limits<float>::infinity();

  /// What it drives is in `properties`, under the same index, until an animator takes the clip.
  struct Track {
    Curve curve;
    /// Which of the animator's properties it drives.
    std::size_t channel = 0;
    Mode mode;
    /// Before this time it leaves the property to an earlier track.
    float from = kAlways;
  };
  struct SpriteTrack {
    Sprite At(float time) const;

    ClipKeys<Sprite> sprites;
    std::size_t channel = 0;
    float from = kAlways;
  };
  struct DriveTrack {
    /// Empty once an animator takes the clip, which keeps the setter from `firstDrive` on.
    std::function<void(float)> setter;
    Curve curve;
  };
  struct Event {
    float time;
    /// Empty once an animator takes the clip, which keeps the action from `firstEvent` on.
    AnimatorAction action;
  };

  Clip& Add(Property<float> property, Mode mode, Curve curve);
  Clip& AddSprites(Property<Sprite> property, ClipKeys<Sprite> sprites);
  Clip& AddPosition(auto& target, Mode mode, const ClipKeys<Vector2>& keys) {
    Add(PositionAxisOf<0>(target), mode, keys.ToCurve([](Vector2 v) { return v.x; }));
    return Add(PositionAxisOf<1>(target), mode, keys.ToCurve([](Vector2 v) { return v.y; }));
  }

  std::vector<Track> tracks;
  std::vector<SpriteTrack> spriteTracks;
  /// Those of the tracks, one to each; an animator that takes the clip moves them into its rig, which leaves these
  /// empty, so that a clip that animators share holds no object of any of them.
  std::vector<Property<float>> properties;
  std::vector<Property<Sprite>> spriteProperties;
  std::vector<DriveTrack> driveTracks;
  /// In the order of time.
  std::vector<Event> events;
  float length = 0;
  bool loops = false;
  float loopStart = 0;
  std::optional<AnimatorParameter> loopStartFactor;
  /// Set by the animator that takes the clip: where its events' actions and its drives begin in the animator's lists.
  std::size_t firstEvent = 0;
  std::size_t firstDrive = 0;
};

}  // namespace tavrin
