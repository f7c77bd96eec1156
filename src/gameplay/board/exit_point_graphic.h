#pragma once

#include <vector>

#include "core/events/game_event.h"
#include "core/pooling/lifecycle_interfaces.h"
#include "engine/scene/object.h"

namespace tavrin {

class Animator;
class ExitPoint;
class IRibbon;
class TrackPiece;

/// The look of an exit: a socket, and a lane out of the board that takes the colour of the ribbon that reaches it.
class ExitPointGraphic final : public Component, public virtual IReset {
 public:
  struct Config {
    Animator* bodyAnimator = nullptr;
    /// On the socket's object.
    Animator* headAnimator = nullptr;
    std::vector<TrackPiece*> colorRenderers;
    /// Holds both effects. It is hidden while the exit is locked.
    Object* vfxParent = nullptr;
    Object* idleVFX = nullptr;
    /// Shown while any ribbon is dragged.
    Object* holdVFX = nullptr;
  };

  explicit ExitPointGraphic(Config config) : config(std::move(config)) {}

  /// By which tutorials switch the idle effect of every exit.
  static BoolGameEvent& FTUEIdleVFXEvent();

  void Init(ExitPoint& exit, Vector2Int exitDirection);
  void ResetObject() override;

  void RibbonOverlapping(const IRibbon& ribbon);
  void RibbonRemoved();

  ExitPoint* Parent() const { return parent; }

 private:
  void Dragging() { config.holdVFX->SetActive(true); }
  void StopedDraggin() { config.holdVFX->SetActive(false); }
  void FTUEIdleVFX(bool toggle) { config.idleVFX->SetActive(toggle); }
  void ExitLockSignal(Vector2Int cell, bool unlocked);

  Config config;
  ExitPoint* parent = nullptr;
};

/// Builds it on an object whose x axis will point into the board.
ExitPointGraphic& AddExitPointGraphic(Object& root);

}  // namespace tavrin
