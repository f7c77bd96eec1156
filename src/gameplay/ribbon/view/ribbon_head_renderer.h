#pragma once

#include <array>

#include "gameplay/ribbon/view/segment_data.h"

namespace tavrin {

/// Holds the looks of a ribbon's head. Its ribbon's renderer moves it from slot to slot, and gives it back.
class RibbonHeadRenderer final : public Component, public ISegmentRenderer {
 public:
  RibbonHeadRenderer(IRibbonHeadRenderer& normalHead, IRibbonHeadRenderer& exitHead)
      : headRenderers{&normalHead, &exitHead} {}

  void Init(IRibbonRenderer& parent);
  void ResetObject() override;
  void UpdateSegment(const SegmentData& data) override;
  const SegmentData& GetSegmentData() const override { return segmentData; }

  void RegisterForDespawn() override {}
  void DespawnObject() override { SpawnManager::Despawn(*this); }

 private:
  std::array<IRibbonHeadRenderer*, 2> headRenderers;
  SegmentData segmentData;
};

Template<RibbonHeadRenderer> RibbonHeadTemplate();

}  // namespace tavrin
