/*
 * Holds the declaration of an object as a plain value: a name, a placement and a list of steps.
 * Modifiers copy the piece and either change its placement or append a step, so the original can
 * serve as a base for several variants. `AddTo` creates the object and `BuildOn` sets its
 * rectangle, then runs the steps in the order in which they were added. A step can therefore find
 * only parts that earlier steps have made.
 */
#include "ui/kit/piece.h"

#include "engine/animation/animator.h"
#include "engine/scene/template.h"
#include "ui/kit/faces.h"
#include "ui/kit/motion.h"

namespace tavrin::kit {
namespace {

/// Outside a layout, a side with neither a size nor a stretch must be told to follow the content.
Placement FittedToContent(const Placement& placement) {
  // A side is open if its size is 0 and both anchors coincide. A width of 300 with an open height
  // gives `Fit::Height`.
  const auto isOpen = [&](int axis) {
    return placement.size[axis] == 0 && placement.anchorMin[axis] == placement.anchorMax[axis];
  };
  // A fit that was chosen explicitly wins over the one worked out below.
  if (placement.fit != Fit::None) return placement;
  if (isOpen(0)) return placement.Fitted(isOpen(1) ? Fit::Both : Fit::Width);
  return isOpen(1) ? placement.Fitted(Fit::Height) : placement;
}

}  // namespace

Piece::Piece(std::string name, const Placement& placement, Step build) : name(std::move(name)), placement(placement) {
  // An empty `std::function` would throw when `BuildOn` calls it.
  if (build) steps.push_back(std::move(build));
}

Object& Piece::AddTo(Object& parent) const {
  return BuildObject(name, &parent, [this](Object& object) { BuildOn(object); });
}

void Piece::BuildOn(Object& object) const {
  // The rectangle comes first, since steps may add children or components that rely on it.
  UIRect::Of(object).SetPlacement(FittedToContent(placement));
  for (const Step& step : steps) step(object);
}

Piece Piece::Named(std::string value) const {
  Piece result = *this;
  // A piece counts as empty while it has no name, so naming an empty one would bring it to life.
  if (result) result.name = std::move(value);
  return result;
}

Piece Piece::Hidden() const {
  return Then([](Object& object) { object.SetActive(false); });
}

Piece Piece::Sized(int axis, float size, float share) const {
  Piece result = *this;
  // Size and share are set together, so the last call for an axis wins: `Width(200)` after
  // `Wide()` clears the share, and `Wide()` after `Width(200)` clears the size.
  result.placement.size[axis] = size;
  result.placement.flexible[axis] = share;
  return result;
}

// The new placement replaces the old one whole; only the size set so far is carried over.
Piece Piece::At(Vector2 anchor, Vector2 offset) const { return Placed(Placement::At(anchor, offset, placement.size)); }

Piece Piece::Inside(Vector2 anchor, Vector2 offset) const {
  return Placed(Placement::Inside(anchor, offset, placement.size));
}

Piece Piece::Placed(const Placement& value) const {
  Piece result = *this;
  result.placement = value.OutsideLayout();
  return result;
}

Piece Piece::Scaled(float factor) const {
  return Then([factor](Object& object) { object.SetLocalScale(factor); });
}

Piece Piece::Tilted(float degrees) const {
  return Then([degrees](Object& object) { object.SetLocalRotation(degrees); });
}

Piece Piece::Toned(Tone tone) const {
  return Then([tone](Object& object) { Pick<Paint>(object).SetTone(tone); });
}

Piece Piece::Tinted(Color color) const {
  // This reaches only the first `Graphic` on or below the object, while `Aligned` goes through all
  // the labels.
  return Then([color](Object& object) { Pick<Graphic>(object).SetColor(color); });
}

Piece Piece::Aligned(HorizontalAlign align) const {
  return Then([align](Object& object) {
    object.ForEachInChildren<TextLabel>([align](TextLabel& label) {
      TextStyle style = label.Style();
      style.align = align;
      label.SetStyle(style);
    });
  });
}

Piece Piece::Sound(std::string clip) const {
  return Then([clip = std::move(clip)](Object& object) { Pick<ButtonFeel>(object).SetSound(clip); });
}

Piece Piece::Animated(std::function<Clip(Object&)> clip) const {
  return Then([clip = std::move(clip)](Object& object) {
    // The clip is made during the build because it needs the finished object. Real time keeps it
    // running while game time stands still.
    object.Add<Animator>(AnimatorController().Always(clip(object))).SetRealTime(true);
  });
}

Piece Piece::Pops(float delay) const {
  return Animated([delay](Object& object) { return Clip().With(PopIn(object), delay); });
}

Piece Piece::With(const Piece& child) const {
  if (!child) return *this;
  // `Placed` with the child's own placement changes nothing but its tie to the layout, which it
  // leaves.
  return Then([child = child.Placed(child.placement)](Object& object) { child.AddTo(object); });
}

Piece Piece::Then(Step step) const {
  Piece result = *this;
  result.steps.push_back(std::move(step));
  return result;
}

Object& Piece::PartOf(Object& object, const std::string& part) {
  Object* found = part.empty() ? &object : object.FindChild(part);
  // A misspelt part fails here, during the build, and the message carries the object's path.
  if (!found) throw std::logic_error(object.Path() + " has no part \"" + part + "\"");
  return *found;
}

}  // namespace tavrin::kit
