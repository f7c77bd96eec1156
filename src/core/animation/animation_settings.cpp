/*
 * Keeps the shared timings in per-run storage: SetInstance copies the caller's settings over them,
 * and Instance returns a reference to that same copy.
 */
#include "core/animation/animation_settings.h"

#include "engine/run/run.h"

namespace tavrin {

const CommonAnimationSettings& CommonAnimationSettings::Instance() { return PerRun<CommonAnimationSettings>(); }

void CommonAnimationSettings::SetInstance(const CommonAnimationSettings& settings) {
  PerRun<CommonAnimationSettings>() = settings;
}

}  // namespace tavrin
