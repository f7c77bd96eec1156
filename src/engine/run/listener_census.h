#pragma once

#include <cstdint>
#include <functional>

#include "engine/run/handle.h"

namespace tavrin {

/// The listeners that all the event lists of the process hold, including those of gone objects that wait to be dropped.
/// A number that keeps growing over a long game is a leak.
std::int64_t HeldListenerCount();
/// The listeners that a dispatch would call now, in all the event lists of the process, but for those whose owners
/// `leaveOut` names. Unlike the held ones, they do not wait for their lists to drop the listeners of gone objects. It
/// reads every list, so it is for the main thread, between dispatches.
std::int64_t LiveListenerCount(const std::function<bool(const Lifeline& owner)>& leaveOut = {});

}  // namespace tavrin
