/*
 * Builds a clip from tracks, drives and events, and turns it into the still pose of one moment.
 * Rotations, scales and plain values reach `Add` as a property, a mode and a curve, and sprites go
 * through `AddSprites`. Each of the two keeps the tracks and their properties in parallel lists,
 * so both lists must grow together. Whatever is added also raises the length through `Lasting`,
 * which never shortens a clip.
 */
#include "engine/animation/clip.h"

namespace tavrin {
namespace {

// Like `EndOf`, needs a curve with at least one key.
float StartOf(const Curve& curve) { return curve.GetKeys().front().time; }
float EndOf(const Curve& curve) { return curve.GetKeys().back().time; }

Curve Delayed(const Curve& curve, float delay) {
  std::vector<Curve::Key> keys = curve.GetKeys();
  for (Curve::Key& key : keys) key.time += delay;
  return Curve(std::move(keys));
}

}  // namespace

Clip& Clip::Rotate(ObjectRef target, const ClipKeys<float>& degrees) {
  return Add(RotationOf(target), Mode::Offset, degrees.ToCurve());
}

Clip& Clip::Scale(ObjectRef target, const ClipKeys<float>& factors) {
  return ScaleX(target, factors).ScaleY(target, factors);
}

Clip& Clip::ScaleX(ObjectRef target, const ClipKeys<float>& factors) {
  return Add(ScaleAxisOf<0>(target), Mode::Factor, factors.ToCurve());
}

Clip& Clip::ScaleY(ObjectRef target, const ClipKeys<float>& factors) {
  return Add(ScaleAxisOf<1>(target), Mode::Factor, factors.ToCurve());
}

Clip& Clip::Stretch(ObjectRef target, const ClipKeys<Vector2>& factors) {
  Add(ScaleAxisOf<0>(target), Mode::Factor, factors.ToCurve([](Vector2 v) { return v.x; }));
  return Add(ScaleAxisOf<1>(target), Mode::Factor, factors.ToCurve([](Vector2 v) { return v.y; }));
}

Clip& Clip::Set(Property<float> property, const ClipKeys<float>& values) {
  return Add(property, Mode::Set, values.ToCurve());
}

Clip& Clip::Active(ObjectRef target, const ClipKeys<bool>& states) {
  // Activity becomes a number so that it can share the tracks and blends of all other numbers. Any
  // value above 0 switches the object on, so a half-blended 0.5 counts as active.
  const Property<float> activity(
      target.object, [](Object& o) { return o.IsActiveSelf() ? 1.0f : 0.0f; },
      [](Object& o, float value) { o.SetActive(value > 0); });
  std::vector<Curve::Key> steps;
  for (const auto& key : states.keys) {
    // Two keys at one time make a step: first the old value, then the new one. {0, true}, {1,
    // false} becomes {0, 1}, {1, 1}, {1, 0}, so the value stays at 1 up to the second key instead
    // of sliding down.
    if (!steps.empty()) steps.push_back({key.time, steps.back().value});
    steps.push_back({key.time, key.value ? 1.0f : 0.0f});
  }
  return Add(activity, Mode::Set, Curve(std::move(steps)));
}

Clip& Clip::Drive(std::function<void(float)> setter, const ClipKeys<float>& values) {
  driveTracks.push_back({std::move(setter), values.ToCurve()});
  return Lasting(EndOf(driveTracks.back().curve));
}

Clip& Clip::At(float seconds, AnimatorAction action) {
  // Goes in behind events of the same time, so that these keep the order in which they were added.
  events.insert(std::ranges::upper_bound(events, seconds, {}, &Event::time), {seconds, std::move(action)});
  return Lasting(seconds);
}

Clip& Clip::With(const Clip& other, float delay) {
  // The loops below would chase the growth of the very lists they read, so a clip that is added to
  // itself is copied first.
  if (&other == this) return With(Clip(other), delay);

  // Needs a clip that no animator has taken, as the properties are read along with the tracks.
  // `Add` works out anew when a track takes over: with a delay of 0.5, one whose first key is at
  // 0.2 does so at 0.7.
  for (std::size_t i = 0; i < other.tracks.size(); ++i) {
    Add(other.properties[i], other.tracks[i].mode, Delayed(other.tracks[i].curve, delay));
  }
  for (std::size_t i = 0; i < other.spriteTracks.size(); ++i) {
    ClipKeys<Sprite> sprites = other.spriteTracks[i].sprites;
    for (auto& key : sprites.keys) key.time += delay;
    AddSprites(other.spriteProperties[i], std::move(sprites));
  }
  for (const DriveTrack& track : other.driveTracks) driveTracks.push_back({track.setter, Delayed(track.curve, delay)});
  for (const Event& event : other.events) At(event.time + delay, event.action);
  // Counts the whole length, which may go beyond the last key. Looping is not taken over from
  // `other`.
  return Lasting(other.length + delay);
}

Clip& Clip::Lasting(float seconds) {
  length = std::max(length, seconds);
  return *this;
}

Clip& Clip::Loop(float startSeconds) {
  loops = true;
  loopStart = startSeconds;
  return *this;
}

Clip& Clip::Loop(AnimatorParameter start, float secondsEach) {
  loopStartFactor = start;
  return Loop(secondsEach);
}

Clip Clip::PoseAt(float seconds) const {
  Clip pose;
  for (std::size_t i = 0; i < tracks.size(); ++i) {
    // A track that has not taken over yet is left out, since as a constant it would override the
    // earlier one.
    if (seconds >= tracks[i].from) pose.Add(properties[i], tracks[i].mode, tracks[i].curve.Evaluate(seconds));
  }
  for (std::size_t i = 0; i < spriteTracks.size(); ++i) {
    if (seconds >= spriteTracks[i].from) pose.AddSprites(spriteProperties[i], spriteTracks[i].At(seconds));
  }
  for (const DriveTrack& track : driveTracks) pose.Drive(track.setter, track.curve.Evaluate(seconds));
  return pose;
}

Sprite Clip::SpriteTrack::At(float time) const {
  const auto& keys = sprites.keys;
  // Searching from the second key on means that the step back always lands on a key. With keys at
  // 0.2 and 0.5, the times 0.1 and 0.3 both give the first sprite, and 0.5 gives the second.
  return std::ranges::upper_bound(keys.begin() + 1, keys.end(), time, {}, &ClipKeys<Sprite>::Key::time)[-1].value;
}

Clip& Clip::Add(Property<float> property, Mode mode, Curve curve) {
  // Must come before the property is listed below, or a track would find itself. An earlier track
  // of any mode counts.
  const bool takesOver = mode == Mode::Set && std::ranges::count(properties, property) > 0;
  const float from = takesOver ? StartOf(curve) : kAlways;
  Lasting(EndOf(curve));
  tracks.push_back({.curve = std::move(curve), .mode = mode, .from = from});
  properties.push_back(property);
  return *this;
}

Clip& Clip::AddSprites(Property<Sprite> property, ClipKeys<Sprite> sprites) {
  // Sprites have no curve, so this one carries only the times of their keys.
  const Curve times = sprites.ToCurve([](Sprite) { return 0.0f; });
  const bool takesOver = std::ranges::count(spriteProperties, property) > 0;
  spriteTracks.push_back({.sprites = std::move(sprites), .from = takesOver ? StartOf(times) : kAlways});
  spriteProperties.push_back(property);
  return Lasting(EndOf(times));
}

}  // namespace tavrin
