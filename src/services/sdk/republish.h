#pragma once

#include "core/signals/signal.h"
#include "engine/run/console.h"

namespace tavrin {

/// Raises `SignalType` at each `event`, while `owner` lives. A listener of the signal that throws does not end the
/// event, since the caller who waits for the service's answer is the last to hear it.
template <class SignalType, class... Args>
void Republish(Event<Args...>& event, const Tracked* owner) {
  event.AddListener(owner, [](const Args&... args) { Guarded([&] { Signal::Get<SignalType>().Dispatch(args...); }); });
}

}  // namespace tavrin
