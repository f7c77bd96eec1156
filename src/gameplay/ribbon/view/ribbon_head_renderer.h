#pragma once

#include <vector>

#include "gameplay/ribbon/view/segment_data.h"

namespace tavrin {

/// Holds the looks of a ribbon's head. Its ribbon's renderer moves it from slot to slot, and gives it back.
class RibbonHeadRenderer final : public Component, public ISegmentRenderer {
 public:
  using Looks = std::vector<IRibbonHeadRenderer*>;

  explicit RibbonHeadRenderer(Looks headRenderers) : headRenderers(std::move(headRenderers)) {}

  void Init(IRibbonRenderer& parent);
  void ResetObject() override;
  void UpdateSegment(const SegmentData& data) override;
  const SegmentData& GetSegmentData() const override { return segmentData; }

  void RegisterForDespawn() override {}
  void DespawnObject() override { SpawnManager::Despawn(*this); }

 private:
  Looks headRenderers;
  SegmentData segmentData;
};

Template<RibbonHeadRenderer> RibbonHeadTemplate();

}  // namespace tavrin
