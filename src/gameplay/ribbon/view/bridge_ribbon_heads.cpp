/*
 * Shows a head's look for passing under or over a bridge, judged from its cell and the one before.
 */
#include "gameplay/ribbon/view/bridge_ribbon_heads.h"

#include "engine/render/sprite_renderer.h"
#include "gameplay/board/block_mechanic.h"
#include "gameplay/ribbon/view/head_parts.h"

namespace tavrin {

bool UnderBridgeRibbonHead::ShouldBeActive(const SegmentData& data) {
  return RibbonSegmentCommonMethods::IsOverlappedByBridge(data.position, data.lastSegmentPosition);
}

bool OverBridgeRibbonHead::ShouldBeActive(const SegmentData& data) {
  return RibbonSegmentCommonMethods::OnTopOfABridge(data.position, data.lastSegmentPosition);
}

void OverBridgeRibbonHead::UpdateRenderer(const SegmentData& data) {
  GetObject().SetActive(ShouldBeActive(data));
  // A hidden look keeps its old flip and offset; both are set again when it shows.
  if (!GetObject().IsActiveSelf()) return;
  // A step with x of -1 goes left, so it comes from the right. The three other directions share
  // the unflipped look and the positive offset.
  const bool fromRight = data.InDirection().x == -1;
  for (SpriteRenderer* renderer : renderers) renderer->SetFlipY(fromRight);
  PositionAxisOf<1>(FakeMetaBall()).Set(fromRight ? -0.1f : 0.1f);
}

}  // namespace tavrin
