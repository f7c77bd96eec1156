#pragma once

#include <type_traits>

#include "engine/math/color.h"
#include "engine/scene/object.h"

namespace tavrin {

/// One value of one object or component, which a tween or an animator can read and write. It is cheap to copy, and two
/// are equal if the same function made them for the same thing.
template <class T>
class Property final {
 public:
  using Value = T;

  /// `Getter` takes the target, `Setter` the target and a value. Both are lambdas that capture nothing.
  template <class Target, class Getter, class Setter>
  Property(Target& target, Getter, Setter)
      : target(&target),
        lifeline(LifelineOf(target)),
        get([](void* erased) -> T { return Getter()(*static_cast<Target*>(erased)); }),
        set([](void* erased, T value) { Setter()(*static_cast<Target*>(erased), value); }) {}

  /// Only while the lifeline holds.
  T Get() const { return get(target); }
  void Set(T value) const { set(target, value); }
  Lifeline GetLifeline() const { return lifeline; }

  friend bool operator==(const Property&, const Property&) = default;

 private:
  void* target;
  Lifeline lifeline;
  T (*get)(void*);
  void (*set)(void*, T);
};

/// Any pair of accessors: `PropertyOf<&AudioSource::Volume, &AudioSource::SetVolume>(source)`.
template <auto getter, auto setter, class Target>
auto PropertyOf(Target& target) {
  using T = std::remove_cvref_t<decltype((target.*getter)())>;
  return Property<T>(target, [](Target& t) { return (t.*getter)(); }, [](Target& t, T value) { (t.*setter)(value); });
}

/// Where a thing that has a transform keeps it.
inline Object& ObjectOf(Object& object) { return object; }
inline Object& ObjectOf(const Component& component) { return component.GetObject(); }

template <class T>
concept HasAnchoredPosition = requires(T& thing) { thing.SetAnchoredPosition(thing.AnchoredPosition()); };

/// The anchored position of a canvas rectangle; of anything else, the local position of its object.
template <class Target>
Property<Vector2> PositionOf(Target& target) {
  if constexpr (HasAnchoredPosition<Target>) {
    return PropertyOf<&Target::AnchoredPosition, &Target::SetAnchoredPosition>(target);
  } else {
    return PropertyOf<&Object::LocalPosition, &Object::SetLocalPosition>(ObjectOf(target));
  }
}

inline Property<Vector2> WorldPositionOf(Object& object) {
  return PropertyOf<&Object::Position, &Object::SetPosition>(object);
}
inline Property<float> RotationOf(Object& object) {
  return PropertyOf<&Object::LocalRotation, &Object::SetLocalRotation>(object);
}
inline Property<Vector2> ScaleOf(Object& object) {
  return {object, [](Object& o) { return o.LocalScale(); }, [](Object& o, Vector2 value) { o.SetLocalScale(value); }};
}

/// One axis of `PositionOf`: 0 for x, 1 for y.
template <int axis, class Target>
Property<float> PositionAxisOf(Target& target) {
  if constexpr (HasAnchoredPosition<Target> || std::is_same_v<Target, Object>) {
    return {target, [](Target& t) { return PositionOf(t).Get()[axis]; },
            [](Target& t, float value) {
              const Property<Vector2> whole = PositionOf(t);
              Vector2 position = whole.Get();
              position[axis] = value;
              whole.Set(position);
            }};
  } else {
    return PositionAxisOf<axis>(ObjectOf(target));
  }
}

template <int axis>
Property<float> ScaleAxisOf(Object& object) {
  return {object, [](Object& o) { return o.LocalScale()[axis]; },
          [](Object& o, float value) {
            Vector2 scale = o.LocalScale();
            scale[axis] = value;
            o.SetLocalScale(scale);
          }};
}

template <class Target>
Property<Color> ColorOf(Target& target) {
  return PropertyOf<&Target::GetColor, &Target::SetColor>(target);
}

template <float Color::* channel, class Target>
Property<float> ColorChannelOf(Target& target) {
  return {target, [](Target& t) { return t.GetColor().*channel; },
          [](Target& t, float value) {
            Color color = t.GetColor();
            color.*channel = value;
            t.SetColor(color);
          }};
}

/// The alpha of a thing's colour, or the `Alpha` of a group, which has no colour.
template <class Target>
Property<float> AlphaOf(Target& target) {
  if constexpr (requires { target.GetColor(); }) {
    return ColorChannelOf<&Color::a>(target);
  } else {
    return PropertyOf<&Target::Alpha, &Target::SetAlpha>(target);
  }
}

template <class Target>
Property<float> FillOf(Target& target) {
  return PropertyOf<&Target::FillAmount, &Target::SetFillAmount>(target);
}

}  // namespace tavrin
