/*
 * Signs sortable components into the run's roster, and counts a change in the run's lifecycle when
 * one is made or moves in the drawing order.
 */
#include "engine/render/renderer.h"

#include <utility>

#include "engine/render/camera.h"
#include "engine/render/roster.h"
#include "engine/run/run.h"
#include "engine/scene/lifecycle.h"

namespace tavrin {

Sortable::Sortable(bool isGroup, int layer, int order) : sortingLayer(layer), sortingOrder(order), isGroup(isGroup) {
  PerRun<Roster<Sortable>>().Add(*this);
  // The drawing order follows from which are active, and from their places.
  CountActivity();
}

void Sortable::SetSortingLayer(int value) {
  // The exchange yields the old value, so setting 3 over 3 counts no change.
  if (std::exchange(sortingLayer, value) != value) PerRun<Lifecycle>().CountChange();
}

void Sortable::SetSortingOrder(int value) {
  if (std::exchange(sortingOrder, value) != value) PerRun<Lifecycle>().CountChange();
}

bool Renderer::IsSeenBy(const Camera& camera) const {
  return !hidden && (camera.CullingMask() & MaskOf(GetObject().Layer()));
}

}  // namespace tavrin
