/*
 * Declares the head that reacts to drags and, built on it, the one for cells that are not exits.
 * The base listens for drags of its own ribbon and moves the blob; what else a drag shows is left
 * to ShowHeld. A derived Init or ResetObject has to call the base one, or the signals are never
 * connected or removed.
 */
#pragma once

#include <optional>

#include "gameplay/ribbon/view/segment_data.h"

namespace tavrin {

class Animator;
class Finger;
class HeadDisc;
class RibbonFakeMetaball;
class RibbonSegmentPartVisual;

/// A look of the head that reaches for the finger while its ribbon is dragged.
class DraggedRibbonHead : public Component, public IRibbonHeadRenderer {
 public:
  void Init(IRibbonRenderer& renderer) override;
  void ResetObject() override;

 protected:
  DraggedRibbonHead(RibbonSegmentPartVisual& visual, RibbonFakeMetaball& fakeMetaBall)
      : visual(visual), fakeMetaBall(fakeMetaBall) {}

  RibbonFakeMetaball& FakeMetaBall() const { return fakeMetaBall; }

 private:
  // The base Init calls this before the rest of a derived Init has run, so an override may rely
  // only on what its constructor set.
  virtual void ShowHeld(bool /*held*/) {}
  void Dragging(IRibbon& ribbon, const Finger& finger);
  void StoppedDraggin(IRibbon& ribbon);

  RibbonSegmentPartVisual& visual;
  RibbonFakeMetaball& fakeMetaBall;
  IRibbonRenderer* parent = nullptr;
};

/// The head anywhere but on an exit.
class NormalRibbonHead final : public DraggedRibbonHead {
 public:
  struct Config {
    Animator* animator = nullptr;
    RibbonSegmentPartVisual* visual = nullptr;
    RibbonFakeMetaball* fakeMetaBall = nullptr;
    HeadDisc* disc = nullptr;
    /// The glow while it is dragged.
    Object* holdVFX = nullptr;
  };

  // The base binds references through these pointers, so neither may be null.
  explicit NormalRibbonHead(Config config) : DraggedRibbonHead(*config.visual, *config.fakeMetaBall), config(config) {}

  void Init(IRibbonRenderer& renderer) override;
  void ResetObject() override;
  void UpdateRenderer(const SegmentData& data) override;

 private:
  void ShowHeld(bool held) override { config.holdVFX->SetActive(held); }

  Config config;
  // Empty from a reset to the next UpdateRenderer.
  std::optional<Vector2Int> shownCell;
};

NormalRibbonHead& AddNormalRibbonHead(Object& parent);

}  // namespace tavrin
