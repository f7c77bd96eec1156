#pragma once

// How a value from a save file ("remote") meets the one that its setting started with ("local").

#include "core/settings/bool_mask.h"
#include "core/settings/mechanics_count.h"

namespace tavrin {

enum class NumbericMergeMethod { Higher, Lower, Local, Remote };
enum class BoolMergeMethod { Or, And, Local, Remote };
enum class StringMergeMethod { Shorter, Longer, Local, Remote };
/// For records. `MergeInternally` hands the stored one to the live one's own `Merge`.
enum class InternalMergeMethod { MergeInternally, Local, Remote };
enum class BasicMergeMethod { Local, Remote };

/// For a method that is none of its enumeration's.
[[noreturn]] void ThrowMergeNotImplemented(int method);

void MergeInto(IGameSetting<bool>& setting, bool remote, BoolMergeMethod method);
void MergeInto(IGameSetting<std::string>& setting, const std::string& remote, StringMergeMethod method);
/// Flag by flag, as far as both reach. The live mask keeps its length.
void MergeInto(IGameSetting<BoolMask>& setting, const BoolMask& remote, BoolMergeMethod method);
/// Kind by kind, and tells nobody.
void MergeInto(IGameSetting<MechanicsCount>& setting, const MechanicsCount& remote, NumbericMergeMethod method);

template <class T>
bool RemoteWins(T local, T remote, NumbericMergeMethod method) {
  switch (method) {
    case NumbericMergeMethod::Higher:
      return remote > local;
    case NumbericMergeMethod::Lower:
      return remote < local;
    case NumbericMergeMethod::Local:
      return false;
    case NumbericMergeMethod::Remote:
      return true;
  }
  ThrowMergeNotImplemented(static_cast<int>(method));
}

template <class T>
  requires std::is_arithmetic_v<T>
void MergeInto(IGameSetting<T>& setting, T remote, NumbericMergeMethod method) {
  if (RemoteWins(setting.GetValue(), remote, method)) setting.SetValue(remote);
}

template <class Record>
void MergeInto(IGameSetting<Record>& setting, const Record& remote, InternalMergeMethod method) {
  if (method == InternalMergeMethod::Local) return;
  if (method == InternalMergeMethod::Remote) return setting.SetValue(remote);
  if constexpr (requires { setting.GetValue().Merge(remote); }) {
    if (method == InternalMergeMethod::MergeInternally) return setting.GetValue().Merge(remote);
  }
  ThrowMergeNotImplemented(static_cast<int>(method));
}

}  // namespace tavrin
