#pragma once

#include "engine/render/draw_list.h"
#include "engine/scene/object.h"

namespace tavrin {

class Camera;

/// A component with a place in the drawing order. The higher sorting layer is in front, then the higher order, then
/// the component that was made later.
class Sortable : public Component {
 public:
  int SortingLayer() const { return sortingLayer; }
  int SortingOrder() const { return sortingOrder; }
  void SetSortingLayer(int value);
  void SetSortingOrder(int value);

 private:
  friend class DrawOrder;
  friend class Renderer;
  friend class SortingGroup;

  Sortable(bool isGroup, int layer, int order);

  int sortingLayer;
  int sortingOrder;
  bool isGroup;
};

/// Something that is drawn while it is active and enabled, by each camera that sees its object's layer.
class Renderer : public Sortable {
 public:
  explicit Renderer(int sortingOrder = 0, int sortingLayer = 0) : Sortable(false, sortingLayer, sortingOrder) {}

  /// Adds its shapes, back to front; the list starts in the object's space. Frames may pass without a draw, so this
  /// must change nothing that the game can see.
  virtual void Draw(DrawList& list) = 0;

  virtual bool IsSeenBy(const Camera& camera) const;
  /// For one that something else draws.
  void HideFromCameras() { hidden = true; }

 private:
  bool hidden = false;
};

/// Sorts the renderers and groups on and below its object among themselves, and all of them as one among the rest.
class SortingGroup final : public Sortable {
 public:
  explicit SortingGroup(int sortingOrder = 0, int sortingLayer = 0) : Sortable(true, sortingLayer, sortingOrder) {}
};

}  // namespace tavrin
