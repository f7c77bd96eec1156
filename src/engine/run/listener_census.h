#pragma once

#include <cstdint>

namespace tavrin {

/// The listeners that all the event lists of the process hold, including those of gone objects that wait to be dropped.
/// A number that keeps growing over a long game is a leak.
std::int64_t HeldListenerCount();

}  // namespace tavrin
