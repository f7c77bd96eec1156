#pragma once

#include <utility>
#include <vector>

#include "core/game/colors.h"
#include "engine/scene/object.h"

namespace tavrin {

/// The carriages of each colour, in the order in which they were added, for the effects that fly to them.
class CarriageVFXPosition final {
 public:
  static void Add(RibbonColor color, Object& carriage);
  static void Remove(const Object& carriage);
  /// Null if that colour has no such carriage.
  static Object* GetTarget(RibbonColor color, int index);

 private:
  std::vector<std::pair<RibbonColor, Handle<Object>>> carriages;
};

}  // namespace tavrin
