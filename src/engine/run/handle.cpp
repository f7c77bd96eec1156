#include "engine/run/handle.h"

#include <utility>

namespace tavrin {

// Slots are reused and never freed, so that a lifeline can be read at any time, even after its run has ended.
Lifeline::Slot* Tracked::freeSlots = nullptr;
std::uint64_t Tracked::cuts = 0;

Lifeline Tracked::GetLifeline() const {
  if (!slot) slot = freeSlots ? std::exchange(freeSlots, freeSlots->nextFree) : new Lifeline::Slot;
  return Lifeline(slot);
}

void Tracked::CutLifelines() {
  if (!slot) return;
  ++cuts;
  ++slot->generation;
  slot->nextFree = freeSlots;
  freeSlots = std::exchange(slot, nullptr);
}

}  // namespace tavrin
