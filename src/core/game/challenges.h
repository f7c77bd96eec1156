/*
 * Enumerations for challenges, registered with their names; where None exists it is -1, so real
 * values count from 0: Beginner is 0, Impossible 5.
 */
#pragma once

#include "core/data/enum_names.h"

namespace tavrin {

enum class ChallengeDifficulty { None = -1, Beginner, Intermediate, Advanced, Expert, Master, Impossible };
TAVRIN_ENUM_NAMES(ChallengeDifficulty, None, Beginner, Intermediate, Advanced, Expert, Master, Impossible)

enum class TimedChallengeMode { None = -1, Daily, Weekly };
TAVRIN_ENUM_NAMES(TimedChallengeMode, None, Daily, Weekly)

enum class MilestoneStatus { Unfinished, Finished, Claimed };
TAVRIN_ENUM_NAMES(MilestoneStatus, Unfinished, Finished, Claimed)

}  // namespace tavrin
