#pragma once

#include <vector>

#include "core/game/colors.h"
#include "core/pooling/lifecycle_interfaces.h"
#include "engine/scene/object.h"

namespace tavrin {

class IRibbon;
class Train;

/// The level's trains, in the order of its ribbons. A train that is despawned takes itself off.
class TrainRegistry final : public Component, public virtual IReset {
 public:
  /// Has the next level reset empty it.
  void Init();
  void ResetObject() override;

  Object& ChildParent() const { return GetObject(); }
  void Add(Train& train) { trains.push_back(&train); }
  void Remove(const Train& train) { std::erase(trains, &train); }
  void DespawnAll();

  /// These two give null if there is none.
  Train* Get(const IRibbon& ribbon) const;
  Train* Get(RibbonColor color) const;
  Train& Get(int index) const;

  /// The list must not change during a walk.
  auto begin() const { return trains.begin(); }
  auto end() const { return trains.end(); }

 private:
  std::vector<Train*> trains;
};

}  // namespace tavrin
