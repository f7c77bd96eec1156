/*
 * Reads the clock and the process's memory, and turns the moments at which pictures were shown
 * into gaps and their summary. Presented adds a gap, less the time excluded since the picture
 * before, and Summarise sorts a copy, so it can be called while gaps are still coming in.
 */
#include "support/present_times.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <fstream>
#include <string>
#include <string_view>

namespace tavrin {

double NowMs() {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

namespace {

/// A figure of /proc/self/status that is given in kB, in MiB.
double StatusMb(std::string_view key) {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    // stod skips the blanks before the number and stops at the unit: "VmRSS:  20480 kB" gives 20.
    // A key that is not found gives 0.
    if (line.starts_with(key)) return std::stod(line.substr(key.size())) / 1024;
  }
  return 0;
}

}  // namespace

double PeakResidentMb() { return StatusMb("VmHWM:"); }

double ResidentMb() { return StatusMb("VmRSS:"); }

void PresentTimes::Presented() {
  const double now = NowMs();
  // The game's rate, 60 pictures a second.
  constexpr double kFrameMs = 1000.0 / 60;
  // With 10 ms excluded, a gap of 40 ms counts as 30; with 30 excluded it counts as 16.7, not 10;
  // a gap of 12 stays 12. The first picture after a restart only sets the start.
  if (last >= 0) gaps.push_back(std::max(now - last - excluded, std::min(now - last, kFrameMs)));
  last = now;
  excluded = 0;
}

void PresentTimes::Restart() {
  gaps.clear();
  last = -1;
  excluded = 0;
}

PresentTimes::Summary PresentTimes::Summarise() const {
  // Without gaps, the index below would wrap round and back() would have nothing to return.
  if (gaps.empty()) return {};
  std::vector<double> sorted = gaps;
  std::ranges::sort(sorted);
  const auto at = [&](double share) {
    // The nearest rank, with no interpolation: of 5 gaps, the median is at ceil(2.5) - 1 = 2, and
    // the p99 at ceil(4.95) - 1 = 4, the largest.
    return sorted[std::min(sorted.size() - 1, static_cast<std::size_t>(std::ceil(share * sorted.size())) - 1)];
  };
  constexpr double kLongMs = 33;
  const auto longGaps = std::ranges::count_if(sorted, [](double gap) { return gap > kLongMs; });
  return {.medianMs = at(0.5),
          .p99Ms = at(0.99),
          .maxMs = sorted.back(),
          .longShare = static_cast<double>(longGaps) / static_cast<double>(sorted.size()),
          .count = static_cast<int>(sorted.size())};
}

}  // namespace tavrin
