/*
 * Replaces the program's global operator new and delete with malloc and free, counting each call
 * of new. An AllocationCounter notes the count when it is made and reports the difference when it
 * is destroyed.
 */
#include "support/allocations.h"

#include <cstdlib>
#include <new>

namespace {
// One count for each thread: it needs no locking, and what other threads allocate does not show in
// a benchmark's figure.
thread_local std::size_t allocations = 0;
}

void* operator new(std::size_t size) {
  ++allocations;
  // malloc(0) may return null, which would be taken for a failure here, so an empty request asks
  // for one byte.
  if (void* memory = std::malloc(size == 0 ? 1 : size)) return memory;
  throw std::bad_alloc();
}
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }

namespace tavrin {

AllocationCounter::AllocationCounter(benchmark::State& state) : state(state), atStart(allocations) {}

AllocationCounter::~AllocationCounter() {
  const auto counted = static_cast<double>(allocations - atStart);
  state.counters["allocs"] = benchmark::Counter(counted, benchmark::Counter::kAvgIterations);
}

}  // namespace tavrin
