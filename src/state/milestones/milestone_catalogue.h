#pragma once

#include <memory>
#include <vector>

#include "engine/run/run.h"
#include "state/milestones/milestone.h"

namespace tavrin {

class JsonField;

/// The milestones of the game, from `tuning/milestones.json`, in the order in which they are listed there.
class MilestoneCatalogue final {
 public:
  MilestoneCatalogue();
  /// Throws, naming the field, for a milestone that is malformed or watches nothing that it can.
  explicit MilestoneCatalogue(const JsonField& milestones);

  const std::vector<std::unique_ptr<IntRewardMilestone>>& Milestones() const { return milestones; }

 private:
  std::vector<std::unique_ptr<IntRewardMilestone>> milestones;
};

inline MilestoneCatalogue& Milestones() { return PerRun<MilestoneCatalogue>(); }

}  // namespace tavrin
