/*
 * Queues callbacks and runs them from Pump, on a clock that is the sum of the seconds passed to
 * it.
 */
#include "platform/services/service_line.h"

namespace tavrin {

void ServiceLine::Answer(std::function<void()> answer) {
  pending.push_back({now + (condition == ServiceCondition::Slow ? kSlowSeconds : 0), pumps, std::move(answer)});
}

void ServiceLine::Pump(double seconds) {
  now += seconds;
  ++pumps;
  // An answer queued from within this loop carries the current count and so waits for the next
  // call; one not yet due holds back those behind it.
  while (!pending.empty() && pending.front().due <= now && pending.front().pump < pumps) {
    const auto answer = std::move(pending.front().answer);
    pending.pop_front();
    answer();
  }
}

}  // namespace tavrin
