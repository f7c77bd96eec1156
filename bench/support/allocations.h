#pragma once

#include <benchmark/benchmark.h>

#include <cstddef>

namespace tavrin {

/// Counts the calls of `operator new` while it lives, and adds them to the table as "allocs" for each iteration.
/// Make one just before the benchmark's loop.
class AllocationCounter final {
 public:
  explicit AllocationCounter(benchmark::State& state);
  ~AllocationCounter();
  AllocationCounter(const AllocationCounter&) = delete;
  AllocationCounter& operator=(const AllocationCounter&) = delete;

 private:
  benchmark::State& state;
  std::size_t atStart;
};

}  // namespace tavrin
