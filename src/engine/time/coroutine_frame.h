#pragma once

#include <coroutine>
#include <exception>
#include <type_traits>

#include "engine/run/handle.h"

namespace tavrin {

class Strand;
struct Wait;

/// What the promises of routines and tasks share. Game code has no use for it.
struct CoroutineFrame {
  CoroutineFrame() = default;

  /// A coroutine that is a method of a `Tracked` object is never resumed once that object has gone.
  template <class First, class... Rest>
  explicit CoroutineFrame(const First& first, const Rest&...) {
    if constexpr (std::is_base_of_v<Tracked, First>) owner = LifelineOf(first);
  }

  std::suspend_always final_suspend() noexcept { return {}; }

  /// `wait` lies in the suspended coroutine.
  void SuspendFor(const Wait& wait);
  /// Runs `callee` in this coroutine's place until it ends.
  void Call(CoroutineFrame& callee);

  std::coroutine_handle<> coroutine;
  Strand* strand = nullptr;
  CoroutineFrame* caller = nullptr;
  Lifeline owner;
  std::exception_ptr error;
};

}  // namespace tavrin
