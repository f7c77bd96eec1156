#pragma once

#include <vector>

#include "gameplay/ribbon/view/normal_ribbon_head.h"

namespace tavrin {

class SpriteRenderer;

// Looks of the head for crossings drawn as bridges. The board's crossings are tunnels, so its heads hold neither.

class UnderBridgeRibbonHead final : public DraggedRibbonHead {
 public:
  UnderBridgeRibbonHead(RibbonSegmentPartVisual& visual, RibbonFakeMetaball& fakeMetaBall)
      : DraggedRibbonHead(visual, fakeMetaBall) {}

  static bool ShouldBeActive(const SegmentData& data);
  void UpdateRenderer(const SegmentData& data) override { GetObject().SetActive(ShouldBeActive(data)); }
};

class OverBridgeRibbonHead final : public DraggedRibbonHead {
 public:
  OverBridgeRibbonHead(RibbonSegmentPartVisual& visual, RibbonFakeMetaball& fakeMetaBall,
                       std::vector<SpriteRenderer*> renderers)
      : DraggedRibbonHead(visual, fakeMetaBall), renderers(std::move(renderers)) {}

  static bool ShouldBeActive(const SegmentData& data);
  void UpdateRenderer(const SegmentData& data) override;

 private:
  std::vector<SpriteRenderer*> renderers;
};

}  // namespace tavrin
