/*
 * Passes each call on to all looks of a ribbon's head, the normal one and the one for exits, which
 * hang under the same root. Hidden looks get the data too, as that is how they learn to show
 * themselves again.
 */
#include "gameplay/ribbon/view/ribbon_head_renderer.h"

#include "gameplay/ribbon/view/exit_ribbon_head.h"
#include "gameplay/ribbon/view/normal_ribbon_head.h"

namespace tavrin {

void RibbonHeadRenderer::Init(IRibbonRenderer& parent) {
  for (IRibbonHeadRenderer* head : headRenderers) head->Init(parent);
}

void RibbonHeadRenderer::ResetObject() {
  for (IRibbonHeadRenderer* head : headRenderers) head->ResetObject();
}

void RibbonHeadRenderer::UpdateSegment(const SegmentData& data) {
  segmentData = data;
  for (IRibbonHeadRenderer* head : headRenderers) head->UpdateRenderer(data);
}

Template<RibbonHeadRenderer> RibbonHeadTemplate() {
  return {"Head", [](Object& root) -> RibbonHeadRenderer& {
            NormalRibbonHead& normalHead = AddNormalRibbonHead(root);
            return root.Add<RibbonHeadRenderer>(RibbonHeadRenderer::Looks{&normalHead, &AddExitRibbonHead(root)});
          }};
}

}  // namespace tavrin
