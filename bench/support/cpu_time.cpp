/*
 * Asks the system for CPU time used, in which time spent asleep does not count; only differences
 * between two readings are of use for timing.
 */
#include "support/cpu_time.h"

#include <sys/resource.h>
#include <time.h>

namespace tavrin {

double ThreadCpuMs() {
  timespec time{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
  // Seconds and nanoseconds join in one figure: 2 s and 500,000 ns give 2000.5 ms.
  return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
}

double ProcessCpuMs() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  const auto ms = [](const timeval& time) { return time.tv_sec * 1e3 + time.tv_usec / 1e3; };
  return ms(usage.ru_utime) + ms(usage.ru_stime);
}

}  // namespace tavrin
