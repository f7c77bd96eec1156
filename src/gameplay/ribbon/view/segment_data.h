#pragma once

#include "gameplay/ribbon/ribbon_mechanic.h"

namespace tavrin {

enum class SegmentType { Body, Turn, Head };

/// What one cell of a path looks like.
struct SegmentData {
  static SegmentData Body(Vector2Int position, Vector2Int last, Vector2Int next) {
    return {SegmentType::Body, position, last, next};
  }
  static SegmentData Turn(Vector2Int position, Vector2Int last, Vector2Int next) {
    return {SegmentType::Turn, position, last, next};
  }
  static SegmentData Head(Vector2Int position, Vector2Int last) { return {SegmentType::Head, position, last}; }

  Vector2Int InDirection() const { return position - lastSegmentPosition; }
  Vector2Int OutDirection() const { return nextSegmentPosition - position; }

  SegmentType type = SegmentType::Body;
  Vector2Int position;
  Vector2Int lastSegmentPosition;
  /// (0, 0) for a head.
  Vector2Int nextSegmentPosition;
};

/// Draws one ribbon.
class IRibbonRenderer : public IRibbonMechanic, public virtual IReset {
 public:
  virtual void Draw(const RibbonPoints& points) = 0;
};

/// Draws one cell of it.
class ISegmentRenderer : public virtual IPooledObject, public virtual IReset {
 public:
  /// The last that it was given.
  virtual const SegmentData& GetSegmentData() const = 0;
  virtual void UpdateSegment(const SegmentData& data) = 0;
};

/// One look of the head, which shows or hides itself by the cell that the head is on.
class IRibbonHeadRenderer : public virtual IReset {
 public:
  virtual void Init(IRibbonRenderer& parent) = 0;
  virtual void UpdateRenderer(const SegmentData& data) = 0;
};

}  // namespace tavrin
