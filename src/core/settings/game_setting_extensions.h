/*
 * Offers arithmetic and logic on settings as read, compute and store in one call. The plain
 * settings notify on every call, even if the result is the same, while the mask versions go
 * through `Set`, which drops writes that change nothing. Returning the setting allows chaining,
 * with one notification for each link.
 */
#pragma once

#include <algorithm>
#include <limits>

#include "core/settings/bool_mask.h"

namespace tavrin {

/// Each stores through `SetValue`, and returns the setting. Whole numbers stop at the ends of their range.
inline namespace GameSettingExtensions {

inline IntGameSetting& Add(IntGameSetting& gameSetting, std::int64_t value) {
  using Limits = std::numeric_limits<int>;
  // The sum is formed in 64 bits and then clamped: 2147483647 plus 1 stays 2147483647.
  gameSetting.SetValue(
      static_cast<int>(std::clamp<std::int64_t>(gameSetting.GetValue() + value, Limits::min(), Limits::max())));
  return gameSetting;
}
inline IntGameSetting& Subtract(IntGameSetting& gameSetting, int value) {
  // Widened before negating, because the negated smallest int doesn't fit an int.
  return Add(gameSetting, -std::int64_t{value});
}
inline IntGameSetting& AddOne(IntGameSetting& gameSetting) { return Add(gameSetting, 1); }
inline IntGameSetting& SubtractOne(IntGameSetting& gameSetting) { return Add(gameSetting, -1); }

inline FloatGameSetting& Add(FloatGameSetting& gameSetting, std::int64_t value) {
  // There is no clamp here, and large floats lose whole steps: 16777216 plus 1 stays 16777216.
  gameSetting.SetValue(gameSetting.GetValue() + static_cast<float>(value));
  return gameSetting;
}
inline FloatGameSetting& Subtract(FloatGameSetting& gameSetting, int value) {
  return Add(gameSetting, -std::int64_t{value});
}

inline BoolGameSetting& And(BoolGameSetting& gameSetting, bool value) {
  // `And` with true keeps the value but still notifies, as does `Or` with false.
  gameSetting.SetValue(value && gameSetting.GetValue());
  return gameSetting;
}
inline BoolGameSetting& Or(BoolGameSetting& gameSetting, bool value) {
  gameSetting.SetValue(value || gameSetting.GetValue());
  return gameSetting;
}
inline BoolGameSetting& SetTrue(BoolGameSetting& gameSetting) { return Or(gameSetting, true); }
inline BoolGameSetting& SetFalse(BoolGameSetting& gameSetting) { return And(gameSetting, false); }
inline BoolGameSetting& ToggleValue(BoolGameSetting& gameSetting) {
  // Only one of the two runs, so a toggle notifies once.
  return gameSetting.GetValue() ? SetFalse(gameSetting) : SetTrue(gameSetting);
}

}  // namespace GameSettingExtensions

/// These notify only if the flag changes.
namespace BoolMaskGameSettingExtensions {

inline void And(BoolMaskGameSetting& gameSetting, int index, bool value) {
  gameSetting.Set(index, value && gameSetting.GetValue()[index]);
}
inline void Or(BoolMaskGameSetting& gameSetting, int index, bool value) {
  gameSetting.Set(index, value || gameSetting.GetValue()[index]);
}
inline void Toggle(BoolMaskGameSetting& gameSetting, int index) {
  // The new value always differs, so this always notifies.
  gameSetting.Set(index, !gameSetting.GetValue()[index]);
}

}  // namespace BoolMaskGameSettingExtensions

}  // namespace tavrin
