#pragma once

#include <vector>

#include "core/game/colors.h"
#include "engine/scene/object.h"

namespace tavrin {

class TrainCarriage;

/// Lets a passenger on the board find the carriage that will take them.
class CarriageVFXPosition final {
 public:
  static void Add(TrainCarriage& carriage);
  static void Remove(TrainCarriage& carriage);
  /// The carriage at `index` of that colour's train, or null if there is none.
  static Object* GetTarget(RibbonColor color, int index);

 private:
  std::vector<TrainCarriage*> carriages;
};

}  // namespace tavrin
