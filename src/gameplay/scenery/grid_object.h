#pragma once

#include <string>

#include "core/pooling/spawn_manager.h"
#include "engine/animation/animator.h"
#include "engine/render/renderer.h"
#include "gameplay/level/input_receiver.h"

namespace tavrin {

/// A plant beside the board, standing with its foot on its object.
class GridObject : public PooledComponent<> {
 public:
  explicit GridObject(SortingGroup& sortingGroup) : sortingGroup(sortingGroup) {}

  virtual void Init() { RegisterForDespawn(); }
  void ResetObject() override { UnregisterFromDespawn(); }
  /// Puts it in front of those that stand higher on the screen.
  void SetSorting(int offset) { sortingGroup.SetSortingOrder(offset + 100 * RoundToInt(-GetObject().Position().y)); }

 private:
  SortingGroup& sortingGroup;
};

class GridBush final : public GridObject {
 public:
  using GridObject::GridObject;
};

/// It rocks and drops some leaves when it is tapped.
class GridTree final : public GridObject, public IInputReceiver {
 public:
  GridTree(SortingGroup& sortingGroup, Animator& animator) : GridObject(sortingGroup), animator(animator) {}

  void Init() override;
  void ResetObject() override;

  bool Active() const override { return true; }
  int Priority() const override { return 10; }
  void OnFingerDown(const Finger& finger) override;

 private:
  Animator& animator;
};

/// A kind of plant, and the room that it needs.
struct GridObjectTemplate {
  Rect GetBoundsAt(Vector2 position) const { return {footprint.min + position, footprint.max + position}; }
  Vector2 GetBoundsCenterOffset() const { return footprint.Center(); }

  Template<GridObject> object;
  Rect footprint;
};

GridObjectTemplate GridBushTemplate(const std::string& sprite);
GridObjectTemplate GridTreeTemplate(const std::string& sprite);

}  // namespace tavrin
