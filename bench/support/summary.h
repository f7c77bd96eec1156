#pragma once

#include <benchmark/benchmark.h>

#include <map>
#include <optional>
#include <ostream>
#include <string>

namespace tavrin {

/// Shows each run as Google Benchmark does, and keeps it; then prints the figures that the game must meet, each beside
/// its baseline from the same run and its bound.
class SummaryReporter final : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override;
  void PrintTable(std::ostream& out) const;

 private:
  struct Result {
    /// Per iteration.
    double cpuMs = 0;
    double realMs = 0;
    std::map<std::string, double> counters;
  };

  /// The run of the benchmark of that name, whatever options follow the name; none if it did not run.
  const Result* Find(const std::string& name) const;

  std::map<std::string, Result> results;
};

}  // namespace tavrin
