#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/canvas/ui_rect.h"
#include "ui/kit/style.h"
#include "ui/localization/localized_text.h"

namespace tavrin {
class Clip;
}

namespace tavrin::kit {

/// The declaration of one object of the interface and of all below it. Nothing exists until it is built. Each modifier
/// returns a changed copy.
class [[nodiscard]] Piece final {
 public:
  using Step = std::function<void(Object&)>;

  /// Nothing: containers skip it.
  Piece() = default;
  /// `build` fills an object that has its rectangle already.
  Piece(std::string name, const Placement& placement, Step build = {});

  explicit operator bool() const { return !name.empty(); }
  const Placement& GetPlacement() const { return placement; }

  /// Builds it as the last child of `parent`.
  Object& AddTo(Object& parent) const;
  /// Builds it on an empty object, such as the root of a template, which keeps its name.
  void BuildOn(Object& object) const;

  Piece Named(std::string value) const;
  /// Starts inactive, and takes no room until it is activated.
  Piece Hidden() const;

  // Size and place. A side of 0 is that of the content.

  Piece Size(float width, float height) const { return Width(width).Height(height); }
  Piece Width(float value) const { return Sized(0, value, 0); }
  Piece Height(float value) const { return Sized(1, value, 0); }
  /// Takes the whole width of a column, or a share of what is spare in a row.
  Piece Wide(float share = 1) const { return Sized(0, 0, share); }
  /// The same for the height.
  Piece Tall(float share = 1) const { return Sized(1, 0, share); }
  /// Leaves the layout: its centre lies `offset` from that point of the parent.
  Piece At(Vector2 anchor, Vector2 offset = {}) const;
  /// Leaves the layout: its own edge or corner lies `offset` from that of the parent.
  Piece Inside(Vector2 anchor, Vector2 offset = {}) const;
  /// Leaves the layout and fills the parent.
  Piece Stretched(Padding margin = {}) const { return Placed(Placement::Stretch(margin)); }
  Piece Placed(const Placement& value) const;
  /// These two do not change the room that it takes.
  Piece Scaled(float factor) const;
  Piece Tilted(float degrees) const;

  // Looks and sounds.

  /// Of a button, banner or tag.
  Piece Toned(Tone tone) const;
  /// Of a picture or a text.
  Piece Tinted(Color color) const;
  /// Aligns the texts in it.
  Piece Aligned(HorizontalAlign align) const;
  /// What a button plays when it is clicked.
  Piece Sound(std::string clip) const;
  Piece Silent() const { return Sound({}); }
  /// Plays a clip of its object whenever it comes to life: `Animated(Pulse)`. One to a piece.
  Piece Animated(std::function<Clip(Object&)> clip) const;
  /// Springs up `delay` seconds after it comes to life. It counts as its one animation.
  Piece Pops(float delay = 0) const;

  // Additions.

  /// Puts `child` on top of it, outside its layout: in the middle, unless it has a place of its own.
  Piece With(const Piece& child) const;
  /// Runs `step` on the built object.
  Piece Then(Step step) const;

  /// When it is built, points `target` at the first `T` on or below it, or on or below its part of that name. `T` may
  /// be `Object`; a `CanvasGroup` or a `LocalizedText` is added where there is none. Throws if there is no such thing.
  template <class T>
  Piece Into(T*& target, std::string part = {}) const {
    return Then([&target, part](Object& object) { target = &Pick<T>(PartOf(object, part)); });
  }
  /// The same, at the end of a list.
  template <class T>
  Piece Into(std::vector<T*>& targets, std::string part = {}) const {
    return Then([&targets, part](Object& object) { targets.push_back(&Pick<T>(PartOf(object, part))); });
  }

 private:
  static Object& PartOf(Object& object, const std::string& part);

  template <class T>
  static T& Pick(Object& object) {
    if constexpr (std::is_same_v<T, Object>) {
      return object;
    } else if constexpr (std::is_same_v<T, CanvasGroup>) {
      return object.Find<T>() ? object.Get<T>() : object.Add<T>();
    } else if constexpr (std::is_same_v<T, LocalizedText>) {
      TextLabel& label = Pick<TextLabel>(object);
      Object& owner = label.GetObject();
      return owner.Find<T>() ? owner.Get<T>() : owner.Add<T>(label);
    } else {
      T* found = object.FindInChildren<T>();
      return found ? *found : object.Get<T>();
    }
  }

  Piece Sized(int axis, float size, float share) const;

  std::string name;
  Placement placement;
  std::vector<Step> steps;
};

using Pieces = std::vector<Piece>;

}  // namespace tavrin::kit
