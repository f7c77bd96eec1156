#pragma once

#include "gameplay/level/level_clear_condition.h"
#include "gameplay/ribbon/ribbon_mechanic.h"

namespace tavrin {

/// The head rests, alone, on an exit or an end dot. Any exit will do.
class RibbonEndClearTest final : public RibbonMechanicsBase, public ILevelClearCondition {
 public:
  bool TestLevelClearedCondition() const override;
};

/// The path goes straight over each of its crossings and does not end on one.
class RibbonDoubleDotClearTest final : public RibbonMechanicsBase, public ILevelClearCondition {
 public:
  bool TestLevelClearedCondition() const override;
};

}  // namespace tavrin
