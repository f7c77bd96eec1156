#pragma once

#include <vector>

#include "core/pooling/lifecycle_interfaces.h"
#include "engine/scene/component.h"
#include "state/levels/level.h"

namespace tavrin {

struct PathHintLevelData;

/// Chooses the cells of the stored solution that show an arrow from a level's start: those picked by hand for this
/// level, or else more and more of them with each attempt at the pack.
class PathHintHandler final : public Component, public virtual IReset {
 public:
  void Init(ILevelSave& level);
  void ResetObject() override { usedPoints.clear(); }

 private:
  /// A point of a stored path, other than its first.
  struct PathPoint {
    IRibbonSave* record;
    int index;

    Vector2Int Cell() const { return record->Points()[index]; }
  };

  void ApplyLevelData(ILevelSave& level, const PathHintLevelData& levelData);
  void ApplyRandomHint(ILevelSave& level);
  PathPoint GetRandomPoint(const std::vector<IRibbonSave*>& records) const;
  void Activate(PathPoint point);
  void Activate(Vector2Int cell, Vector2Int in, Vector2Int out);

  std::vector<Vector2Int> usedPoints;
};

}  // namespace tavrin
