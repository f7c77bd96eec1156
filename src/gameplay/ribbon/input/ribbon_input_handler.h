#pragma once

#include <optional>

#include "engine/scene/object.h"
#include "gameplay/level/input_receiver.h"
#include "gameplay/ribbon/ribbon_mechanic.h"

namespace tavrin {

/// Turns a finger on a ribbon's head into steps: one for each cell that the finger enters, in that very frame. It sits
/// on the ribbon's own object.
class RibbonInputHandler final : public Component, public IInputReceiver, public IRibbonMechanic, public IReset {
 public:
  /// `lineMask` is the layer of the heads.
  explicit RibbonInputHandler(LayerMask lineMask) : lineMask(lineMask) {}

  void Init(IRibbon& owner) override;
  void ResetObject() override;
  void Disable() override { ResetObject(); }

  /// False from the ribbon's acceptance at an exit until the level restarts.
  bool Active() const override { return active; }
  int Priority() const override { return 10; }
  void OnFingerDown(const Finger& finger) override;

  bool IsDragging() const { return static_cast<bool>(ribbonFinger); }
  IRibbon* GetRibbon() const override { return ribbon; }

 private:
  void OnUpdate() override;
  void StopDragging();
  void LevelRestarted() { active = true; }
  void RibbonFinished(IRibbon& finished);

  LayerMask lineMask;
  IRibbon* ribbon = nullptr;
  bool active = false;
  Finger ribbonFinger;
  /// The finger's cell at the last step that was tried.
  std::optional<Vector2Int> lastPosition;
};

/// The track just before a ribbon's start. A touch there takes a ribbon that has not moved, and pulls any other back.
class RibbonOffscreenInput final : public PooledComponent<>, public IInputReceiver {
 public:
  void Init(IRibbon& parent);
  void ResetObject() override;

  bool Active() const override { return inputHandler && inputHandler->Active(); }
  int Priority() const override { return -1; }
  void OnFingerDown(const Finger& finger) override;

 private:
  IRibbon* ribbon = nullptr;
  RibbonInputHandler* inputHandler = nullptr;
};

Template<RibbonOffscreenInput> RibbonOffscreenInputTemplate();

}  // namespace tavrin
