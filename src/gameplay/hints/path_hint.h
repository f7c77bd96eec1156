#pragma once

#include "gameplay/board/block_mechanic.h"
#include "gameplay/level/setup/block_setup.h"

namespace tavrin {

class Animator;

/// A faint piece of the solution on one cell, with an arrow. It is hidden until it is activated.
class PathHint final : public GraphicalBlockMechanicBase {
 public:
  struct Data {
    Direction inDir;
    Direction outDir;
    bool operator==(const Data&) const = default;
  };

  /// The animator has the bool "Shown", and a state for each shape.
  PathHint(Animator& animator, Object& arrow) : animator(animator), arrow(arrow) {}

  void Init(IBlock& owner);
  void ResetObject() override;

  /// The unit steps by which the path enters the cell and leaves it.
  void Activate(Vector2Int in, Vector2Int out);
  void ToggleHint(bool shouldShow);
  bool IsActivated() const { return activated; }

  void StartSpawnAnimation() override {}
  void EndSpawnAnimation() override {}

 private:
  Animator& animator;
  Object& arrow;
  Vector2Int inDirection;
  Vector2Int outDirection;
  bool activated = false;
};

Template<PathHint> PathHintTemplate();

class PathHintSetup final : public TemplateSetup<PathHint> {
 public:
  using TemplateSetup::TemplateSetup;
  void Setup(ILevelSave& level) override;
};

}  // namespace tavrin
