/*
 * Changes flags only where the value differs, so that repeated writes raise no events.
 */
#include "core/settings/bool_mask.h"

#include <algorithm>

namespace tavrin {

void BoolMask::Set(int index, bool value, bool dontNotify) {
  // `Get` throws on a bad index, which guards the unchecked access below.
  if (Get(index) == value) return;
  mask[static_cast<std::size_t>(index)] = value;
  if (!dontNotify) OnChange.Dispatch();
}

void BoolMask::Merge(const BoolMask& other) {
  for (int i = 0; i < std::min(Count(), other.Count()); ++i) Or(i, other[i]);
}

void BoolMaskGameSetting::Set(int index, bool value) {
  if (GetValue()[index] == value) return;
  SetSilently(index, value);
  // Stores the record in itself, purely to raise the setting's own `OnChange`.
  SetValue(GetValue());
}

}  // namespace tavrin
