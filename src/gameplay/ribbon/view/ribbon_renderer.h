#pragma once

#include "core/pooling/bare_template.h"
#include "gameplay/ribbon/view/ribbon_head_renderer.h"
#include "gameplay/ribbon/view/track_renderers.h"

namespace tavrin {

class RibbonRenderer;
struct RibbonRendererSetting;

/// The slot for one point of a path. It holds a straight, a turn or the ribbon's head, and keeps that piece for as long
/// as it is of the right kind.
class RibbonSegmentRenderer final : public PooledComponent<>, public ISegmentRenderer {
 public:
  void Init(RibbonRenderer& owner, const RibbonRendererSetting& renderingSetting);
  void ResetObject() override;
  void UpdateSegment(const SegmentData& data) override;
  const SegmentData& GetSegmentData() const override { return segmentData; }

 private:
  ISegmentRenderer& TakePiece(SegmentType type);
  void ReleasePiece();

  const RibbonRendererSetting* setting = nullptr;
  RibbonRenderer* ribbonRenderer = nullptr;
  ISegmentRenderer* activeRenderer = nullptr;
  SegmentData segmentData;
};

/// What a ribbon is drawn with.
struct RibbonRendererSetting {
  Template<RibbonSegmentRenderer> segmentRendererTemplate = BareTemplate<RibbonSegmentRenderer>("Segment");
  Template<RibbonHeadRenderer> headTemplate = RibbonHeadTemplate();
  Template<RibbonBodyRenderer> bodyTemplate = RibbonBodyTemplate();
  Template<RibbonTurnRenderer> turnTemplate = RibbonTurnTemplate();
  Template<RibbonStartOffscreenBodyRenderer> startOffscreenBodyTemplate = RibbonTailTemplate();
};

/// The slots of one ribbon: slot i always draws point i.
class SegmentPool final : public IReset {
 public:
  SegmentPool(RibbonRenderer& parent, const RibbonRendererSetting& renderingSetting)
      : parent(parent), renderingSetting(renderingSetting) {}

  void StartedRendering() { segmentsUsed = -1; }
  /// The next slot, spawned if the path was not this long.
  RibbonSegmentRenderer& Get();
  /// Gives back the slots that were not asked for.
  void FinishedRendering();
  void ResetObject() override;

 private:
  RibbonRenderer& parent;
  const RibbonRendererSetting& renderingSetting;
  PerformantList<RibbonSegmentRenderer*> segments{128};
  /// The index of the last slot handed out in this draw.
  int segmentsUsed = -1;
};

/// Lays a ribbon's track: its tail, and a piece on each of its points.
class RibbonRenderer final : public Tracked, public IRibbonRenderer, public IPooledObject {
 public:
  RibbonRenderer(IRibbon& ribbon, Object& ribbonObject, const RibbonRendererSetting& settings)
      : ribbon(ribbon), ribbonObject(ribbonObject), renderingSetting(settings), segmentPool(*this, settings) {}

  static bool IsTurn(Vector2Int current, Vector2Int prev, Vector2Int next) { return current - prev != next - current; }

  void Init(IRibbon& owner) override;
  void Draw(const RibbonPoints& points) override;
  void ResetObject() override;
  void Disable() override { ResetObject(); }
  void RegisterForDespawn() override;
  void DespawnObject() override { ResetObject(); }

  IRibbon* GetRibbon() const override { return &ribbon; }
  Object& RibbonObject() const { return ribbonObject; }
  RibbonHeadRenderer& HeadRenderer() const { return *headRenderer; }

 private:
  IRibbon& ribbon;
  Object& ribbonObject;
  const RibbonRendererSetting& renderingSetting;
  SegmentPool segmentPool;
  RibbonStartOffscreenBodyRenderer* startOffscreenBody = nullptr;
  RibbonHeadRenderer* headRenderer = nullptr;
};

}  // namespace tavrin
