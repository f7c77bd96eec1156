#include "support/present_times.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <fstream>
#include <string>

namespace tavrin {

double NowMs() {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

double PeakResidentMb() {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    if (line.starts_with("VmHWM:")) return std::stod(line.substr(6)) / 1024;
  }
  return 0;
}

void PresentTimes::Presented() {
  const double now = NowMs();
  if (last >= 0) gaps.push_back(now - last);
  last = now;
}

void PresentTimes::Restart() {
  gaps.clear();
  last = -1;
}

PresentTimes::Summary PresentTimes::Summarise() const {
  if (gaps.empty()) return {};
  std::vector<double> sorted = gaps;
  std::ranges::sort(sorted);
  const auto at = [&](double share) {
    return sorted[std::min(sorted.size() - 1, static_cast<std::size_t>(std::ceil(share * sorted.size())) - 1)];
  };
  return {.medianMs = at(0.5), .p99Ms = at(0.99), .maxMs = sorted.back(), .count = static_cast<int>(sorted.size())};
}

}  // namespace tavrin
