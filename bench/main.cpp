#include <benchmark/benchmark.h>

#include <iostream>
#include <string_view>

#include "app/host/allocator.h"
#include "app/window_bench.h"
#include "support/summary.h"

int main(int argc, char** argv) {
  // As the game's own.
  tavrin::SetAllocatorPolicy();
  if (argc >= 2 && std::string_view(argv[1]) == tavrin::kWindowChildOption) {
    return tavrin::RunWindowChild(std::span(argv + 2, argv + argc));
  }

  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  // The runs as they come go to the error stream, and the table of figures alone to the output.
  tavrin::SummaryReporter reporter;
  reporter.SetOutputStream(&std::cerr);
  reporter.SetErrorStream(&std::cerr);
  benchmark::RunSpecifiedBenchmarks(&reporter);
  reporter.PrintTable(std::cout);
  benchmark::Shutdown();
  return 0;
}
