#include "engine/render/renderer.h"

#include "engine/render/camera.h"
#include "engine/render/roster.h"
#include "engine/run/run.h"

namespace tavrin {

Sortable::Sortable(bool isGroup, int layer, int order) : sortingLayer(layer), sortingOrder(order), isGroup(isGroup) {
  PerRun<Roster<Sortable>>().Add(*this);
}

bool Renderer::IsSeenBy(const Camera& camera) const {
  return !hidden && (camera.CullingMask() & MaskOf(GetObject().Layer()));
}

}  // namespace tavrin
