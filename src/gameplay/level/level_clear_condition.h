#pragma once

namespace tavrin {

/// A mechanic of a block or of a ribbon that has a say in whether the level is won.
class ILevelClearCondition {
 public:
  virtual ~ILevelClearCondition() = default;
  virtual bool TestLevelClearedCondition() const = 0;
};

}  // namespace tavrin
