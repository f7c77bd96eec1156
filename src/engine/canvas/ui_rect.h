#pragma once

#include <limits>
#include <optional>
#include <string>

#include "engine/canvas/placement.h"
#include "engine/scene/object.h"

namespace tavrin {

class Canvas;
class CanvasGroup;
class Graphic;
class Layout;

/// The rectangle of an object on a canvas. It follows its parent's at once; rows, columns, grids and fitted sizes
/// settle in the layout phase, or on `RebuildLayout`.
///
/// The object's local position is the pivot's place, so moving the object and moving the rectangle are the same thing.
class UIRect final : public Component {
 public:
  using Config = Placement;
  static constexpr float kUnlimited = std::numeric_limits<float>::infinity();

  explicit UIRect(Placement placement = {}) : placement(placement) {}

  /// The object's rectangle; a plain one is added if it has none.
  static UIRect& Of(Object& object);

  Vector2 AnchoredPosition() const;
  void SetAnchoredPosition(Vector2 position);
  Vector2 SizeDelta() const { return placement.size; }
  void SetSizeDelta(Vector2 value);
  Vector2 Pivot() const { return placement.pivot; }
  void SetPivot(Vector2 value);
  void SetAnchors(Vector2 min, Vector2 max);
  Placement GetPlacement() const;
  void SetPlacement(const Placement& value);

  Vector2 Size() const { return size; }
  float Width() const { return size.x; }
  float Height() const { return size.y; }
  /// Around the pivot.
  Rect LocalRect() const { return {-placement.pivot * size, (1.0f - placement.pivot) * size}; }
  /// The upright bounds in the world.
  Rect WorldRect() const;
  UIRect* ParentRect() const;

  /// The screen point of its centre.
  Vector2 ScreenCenter() const;
  Vector2 ScreenToLocal(Vector2 screenPoint) const;

  /// Whether a finger on it is over the interface and hidden from what lies below. Off but for controls: set it on
  /// dimmers, panels and bars.
  bool CatchesTouches() const { return catchesTouches; }
  UIRect& SetCatchesTouches(bool value = true);
  /// How far beyond each edge it catches them.
  float TouchMargin() const { return touchMargin; }
  void SetTouchMargin(float value) { touchMargin = value; }
  /// Whether it and its children are drawn and touched only inside its upright bounds.
  bool Clips() const { return clips; }
  UIRect& SetClips(bool value = true);

  /// The size that it asks of a layout: its own, or its content's for a side of 0. Text wraps at `widthLimit`.
  Vector2 PreferredSize(float widthLimit = kUnlimited) const;
  /// For its graphic or layout to call when the size of the content may have changed.
  void InvalidateContent();
  /// Settles now the layout that it is part of, and those below it.
  void RebuildLayout();

  Graphic* GetGraphic() const { return graphic; }
  CanvasGroup* GetGroup() const { return group; }
  /// Whether a canvas of its own draws it and all under it.
  bool HoldsCanvas() const { return canvas; }

 private:
  friend class Canvas;
  friend class CanvasGroup;
  friend class CanvasSystem;
  friend class Graphic;
  friend class Layout;
  friend UIRect& AddRect(Object&, std::string, const Placement&);

  void OnCreated() override;
  void OnEnabled() override { InvalidateParent(); }
  void OnDisabled() override { InvalidateParent(); }
  void OnParentChanged(Keep kept) override;
  void OnChildrenChanged() override;

  void Place(Vector2 position);
  Vector2 ContentSize(float widthLimit) const;
  bool Fits(int axis) const;
  /// The parent, if its layout places this one.
  UIRect* LayoutParent() const;
  void InvalidateParent();
  void RequestLayout();
  void LayOut();
  /// Takes the place that the parent's layout gives it, in the parent's space.
  void TakeSlot(const Rect& area, const Rect& parentRect);

  Placement placement;
  Vector2 size;
  /// The point of the parent that the anchored position is measured from.
  Vector2 anchorOrigin;
  Vector2 placedPivot;
  Vector2 fittedSize;
  /// From the parent's top left corner.
  std::optional<Rect> slot;
  Graphic* graphic = nullptr;
  Layout* layout = nullptr;
  CanvasGroup* group = nullptr;
  const Canvas* canvas = nullptr;
  float touchMargin = 0;
  bool placed = false;
  bool needsLayout = false;
  bool catchesTouches = false;
  bool clips = false;
};

/// A new last child with a rectangle.
UIRect& AddRect(Object& parent, std::string name, const Placement& placement = {});

/// The base of the components that work on their object's rectangle.
class RectComponent : public Component {
 public:
  UIRect& GetRect() const { return rect ? *rect : *(rect = &UIRect::Of(GetObject())); }

 private:
  mutable UIRect* rect = nullptr;
};

/// Fades, and takes the input from, its object and everything below it.
class CanvasGroup final : public RectComponent {
 public:
  float Alpha() const { return alpha; }
  void SetAlpha(float value) { alpha = Clamp01(value); }
  /// When not, the controls still catch touches but do not react.
  bool IsInteractable() const { return interactable; }
  void SetInteractable(bool value) { interactable = value; }
  /// When not, touches pass through.
  bool BlocksRaycasts() const { return blocksRaycasts; }
  void SetBlocksRaycasts(bool value) { blocksRaycasts = value; }
  bool IgnoresParentGroups() const { return ignoresParents; }
  void SetIgnoreParentGroups(bool value) { ignoresParents = value; }

 private:
  void OnCreated() override { GetRect().group = this; }

  float alpha = 1;
  bool interactable = true;
  bool blocksRaycasts = true;
  bool ignoresParents = false;
};

}  // namespace tavrin
