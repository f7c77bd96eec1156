#pragma once

#include "core/pooling/lifecycle_interfaces.h"
#include "engine/math/vector.h"
#include "engine/run/event.h"

namespace tavrin {

enum class ScrollableDirection { Horizontal, Vertical };

inline namespace ScrollDirectionExtensions {
inline Vector2 ToVector2(ScrollableDirection direction) {
  return direction == ScrollableDirection::Horizontal ? Vector2(1, 0) : Vector2(0, 1);
}
}  // namespace ScrollDirectionExtensions

/// Says which child counts as selected.
class IScrollSelection {
 public:
  virtual ~IScrollSelection() = default;
  virtual int Selected() const = 0;
  virtual void UpdateSelection() = 0;
  virtual void Select(int index) = 0;

  Event<int> OnSelectedChanged;
};

/// Says how a finger moves the content.
class IScrollDragHandler {
 public:
  virtual ~IScrollDragHandler() = default;
  /// This frame's movement.
  virtual Vector2 UpdateMovement(ScrollableDirection direction, bool& shouldSnap) = 0;
  virtual void Select(int index, const IScrollSelection& selection) = 0;
};

/// Pulls the content towards a point.
class IScrollSnapHandler {
 public:
  virtual ~IScrollSnapHandler() = default;
  /// This frame's movement.
  virtual Vector2 UpdateSnap(ScrollableDirection direction) = 0;
  virtual void Select(int index, const IScrollSelection& selection) = 0;
};

/// Rearranges the children after a move.
class IScrollLayoutHandler {
 public:
  virtual ~IScrollLayoutHandler() = default;
  virtual void UpdateLayout(ScrollableDirection direction) = 0;
  virtual void Select(int index, const IScrollSelection& selection) = 0;
};

/// Marks the data of one child.
class IScrollChildData {};

template <class T>
class IScrollChildGraphic : public virtual IReset {
 public:
  virtual const T& Data() const = 0;
  virtual void SetData(const T& data) = 0;
  virtual void UpdateGraphic() = 0;
};

class NullSnapHandler final : public IScrollSnapHandler {
 public:
  Vector2 UpdateSnap(ScrollableDirection) override { return {}; }
  void Select(int, const IScrollSelection&) override {}
};

class NullScrollLayoutHandler final : public IScrollLayoutHandler {
 public:
  void UpdateLayout(ScrollableDirection) override {}
  void Select(int, const IScrollSelection&) override {}
};

}  // namespace tavrin
