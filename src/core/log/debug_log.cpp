/*
 * Hands out the `DebugLog` that `PerRun` holds for the run.
 */
#include "core/log/debug_log.h"

namespace tavrin {

DebugLog& Logs() { return PerRun<DebugLog>(); }

}  // namespace tavrin
