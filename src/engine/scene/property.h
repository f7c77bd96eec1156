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

/// An object, or a component that stands for its object.
struct ObjectRef {
  ObjectRef(Object& object) : object(object) {}
  ObjectRef(const Component& component) : object(component.GetObject()) {}

  Object& object;
};

/// What holds the position of `target`: the canvas rectangle that it is or has, or else its object.
template <class Target>
auto& PlacedPartOf(Target& target) {
  if constexpr (requires { target.AnchoredPosition(); }) {
    return target;
  } else if constexpr (requires { target.GetRect().AnchoredPosition(); }) {
    return target.GetRect();
  } else {
    return ObjectRef(target).object;
  }
}

/// The anchored position of a canvas rectangle, graphic or group; of anything else, the local position.
template <class Target>
Property<Vector2> PositionOf(Target& target) {
  using Placed = std::remove_reference_t<decltype(PlacedPartOf(target))>;
  if constexpr (std::is_same_v<Placed, Object>) {
    return PropertyOf<&Object::LocalPosition, &Object::SetLocalPosition>(PlacedPartOf(target));
  } else {
    return PropertyOf<&Placed::AnchoredPosition, &Placed::SetAnchoredPosition>(PlacedPartOf(target));
  }
}

inline Property<Vector2> WorldPositionOf(ObjectRef target) {
  return PropertyOf<&Object::Position, &Object::SetPosition>(target.object);
}
inline Property<float> RotationOf(ObjectRef target) {
  return PropertyOf<&Object::LocalRotation, &Object::SetLocalRotation>(target.object);
}
inline Property<Vector2> ScaleOf(ObjectRef target) {
  return {target.object, [](Object& o) { return o.LocalScale(); },
          [](Object& o, Vector2 value) { o.SetLocalScale(value); }};
}

/// One axis of `PositionOf`: 0 for x, 1 for y.
template <int axis, class Target>
Property<float> PositionAxisOf(Target& target) {
  if constexpr (std::is_same_v<decltype(PlacedPartOf(target)), Target&>) {
    return {target, [](Target& t) { return PositionOf(t).Get()[axis]; },
            [](Target& t, float value) {
              const Property<Vector2> whole = PositionOf(t);
              Vector2 position = whole.Get();
              position[axis] = value;
              whole.Set(position);
            }};
  } else {
    return PositionAxisOf<axis>(PlacedPartOf(target));
  }
}

template <int axis>
Property<float> ScaleAxisOf(ObjectRef target) {
  return {target.object, [](Object& o) { return o.LocalScale()[axis]; },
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
