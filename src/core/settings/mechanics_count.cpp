/*
 * Looks up, stores and prints counts by kind, with changes passing through `SetCount`, which
 * refuses negative numbers.
 */
#include "core/settings/mechanics_count.h"

#include <limits>

#include "engine/run/console.h"

namespace tavrin {

int MechanicsCount::GetCount(std::string_view type) const {
  // Looking up with `find` adds no entry for an unknown kind, which `operator[]` on the map would
  // do.
  const auto found = mechanicsCount.find(type);
  return found == mechanicsCount.end() ? 0 : found->second;
}

void MechanicsCount::SetCount(std::string_view type, int count) {
  if (count < 0) {
    Console::Exception(SettingMechanicCountBelowZero(fmt::format("The count of {} cannot be {}", type, count)));
    // The previous count, if there is one, is kept.
    return;
  }
  mechanicsCount[std::string(type)] = count;
}

void MechanicsCount::AddOne(std::string_view type) {
  // A count at the largest int stays there instead of overflowing.
  if (const int count = GetCount(type); count < std::numeric_limits<int>::max()) SetCount(type, count + 1);
}

void MechanicsCountGameSetting::Print() const {
  std::string text = "Mechanics Count:";
  // The map is ordered, so the kinds are listed by name.
  for (const auto& [type, count] : GetValue()) text += fmt::format("\n\t{} : {}", type, count);
  Console::Log(text);
}

}  // namespace tavrin
