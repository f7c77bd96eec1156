#pragma once

#include "gameplay/ribbon/view/segment_data.h"

namespace tavrin {

class Animator;
class Finger;
class ICrossing;
class TrackPiece;

/// Keeps a piece of track in its ribbon's colour, and lit while that ribbon is dragged.
class RibbonSegmentPartVisual final : public Component, public virtual IReset {
 public:
  explicit RibbonSegmentPartVisual(TrackPiece& colorRenderer) : colorRenderer(colorRenderer) {}

  void Init(IRibbonRenderer& ribbonRenderer);
  void ResetObject() override;

 private:
  void OnStartedDragging(IRibbon& ribbon, const Finger& finger);
  void OnStopedDragging(IRibbon& ribbon);

  TrackPiece& colorRenderer;
  IRibbonRenderer* renderer = nullptr;
};

/// A cell that the path goes on from.
class RibbonPieceRenderer : public PooledComponent<>, public ISegmentRenderer {
 public:
  RibbonPieceRenderer(Animator& animator, RibbonSegmentPartVisual& visual) : animator(animator), visual(visual) {}

  void Init(IRibbonRenderer& ribbonRenderer);
  void ResetObject() final;
  void UpdateSegment(const SegmentData& data) final;
  const SegmentData& GetSegmentData() const final { return segmentData; }

 private:
  virtual void Orient(Animator& animator, const SegmentData& data) const = 0;

  Animator& animator;
  RibbonSegmentPartVisual& visual;
  SegmentData segmentData;
};

class RibbonBodyRenderer final : public RibbonPieceRenderer {
 public:
  using RibbonPieceRenderer::RibbonPieceRenderer;

 private:
  void Orient(Animator& animator, const SegmentData& data) const override;
};

class RibbonTurnRenderer final : public RibbonPieceRenderer {
 public:
  using RibbonPieceRenderer::RibbonPieceRenderer;

 private:
  void Orient(Animator& animator, const SegmentData& data) const override;
};

/// The track that leads from beyond the screen to the start cell.
class RibbonStartOffscreenBodyRenderer final : public Component, public virtual IReset {
 public:
  struct Config {
    Animator* animator = nullptr;
    RibbonSegmentPartVisual* visual = nullptr;
    /// Tells the animator the direction into the board instead of out of it.
    bool flipDirection = false;
  };

  explicit RibbonStartOffscreenBodyRenderer(Config config) : config(config) {}

  void Init(IRibbonRenderer& renderer);
  void ResetObject() override;

 private:
  Config config;
};

/// For a piece that would lead over a crossing rather than through it.
class RibbonOverBridgeBody final : public Component, public virtual IReset {
 public:
  static constexpr const char* ANIM_COVERED = "Covered";

  explicit RibbonOverBridgeBody(Animator& animator) : animator(animator) {}

  void Init(const SegmentData& data);
  void ResetObject() override { bridge = nullptr; }
  void DoubleDotCoveredChanged(bool covered);
  ICrossing* Bridge() const { return bridge; }

 private:
  Animator& animator;
  ICrossing* bridge = nullptr;
};

Template<RibbonBodyRenderer> RibbonBodyTemplate();
Template<RibbonTurnRenderer> RibbonTurnTemplate();
Template<RibbonStartOffscreenBodyRenderer> RibbonTailTemplate();

}  // namespace tavrin
