/*
 * Settles, for bools, strings, masks and mechanics counts, what a setting holds once a stored
 * value meets its live one. Local leaves the setting untouched. Bools and masks go through
 * CheckKnown first, since their separate ifs would let an unknown method pass in silence; the
 * string overload throws after its switch instead.
 */
#include "state/saves/merge_rules.h"

#include <fmt/format.h>

#include <algorithm>

namespace tavrin {

namespace {

void CheckKnown(BoolMergeMethod method) {
  if (method < BoolMergeMethod::Or || method > BoolMergeMethod::Remote) {
    ThrowMergeNotImplemented(static_cast<int>(method));
  }
}

/// In UTF-16 units: one for each character, and two for those that take four bytes here.
int TextLength(std::string_view text) {
  int length = 0;
  // A continuation byte adds nothing, any other byte one, and a lead byte from 0xF0 up one more.
  // So C3 A9 gives 1, and F0 9F 98 80 gives 2.
  for (const unsigned char byte : text) length += ((byte & 0xC0) != 0x80) + (byte >= 0xF0);
  return length;
}

}  // namespace

void ThrowMergeNotImplemented(int method) {
  throw std::logic_error(fmt::format("Merge not implemented for {}", method));
}

void MergeInto(IGameSetting<bool>& setting, bool remote, BoolMergeMethod method) {
  CheckKnown(method);
  const bool local = setting.GetValue();
  if (method == BoolMergeMethod::Or && (local || remote)) setting.SetValue(true);
  if (method == BoolMergeMethod::And && local && !remote) setting.SetValue(false);
  if (method == BoolMergeMethod::Remote) setting.SetValue(remote);
}

void MergeInto(IGameSetting<std::string>& setting, const std::string& remote, StringMergeMethod method) {
  // Equal lengths give 0, which neither Shorter nor Longer takes, so a tie keeps the live text.
  const int growth = TextLength(remote) - TextLength(setting.GetValue());
  switch (method) {
    case StringMergeMethod::Shorter:
      if (growth < 0) setting.SetValue(remote);
      return;
    case StringMergeMethod::Longer:
      if (growth > 0) setting.SetValue(remote);
      return;
    case StringMergeMethod::Local:
      return;
    case StringMergeMethod::Remote:
      return setting.SetValue(remote);
  }
  ThrowMergeNotImplemented(static_cast<int>(method));
}

void MergeInto(IGameSetting<BoolMask>& setting, const BoolMask& remote, BoolMergeMethod method) {
  CheckKnown(method);
  if (method == BoolMergeMethod::Local) return;
  BoolMask& live = setting.GetValue();
  // With 5 live flags and 3 stored, flags 0 to 2 are merged and 3 and 4 stay as they are.
  for (int i = 0; i < std::min(live.Count(), remote.Count()); ++i) {
    if (method == BoolMergeMethod::Or) live.Or(i, remote[i]);
    if (method == BoolMergeMethod::And) live.And(i, remote[i]);
    if (method == BoolMergeMethod::Remote) live.Set(i, remote[i]);
  }
  setting.SetValue(live);
}

void MergeInto(IGameSetting<MechanicsCount>& setting, const MechanicsCount& remote, NumbericMergeMethod method) {
  if (method == NumbericMergeMethod::Local) return;
  MechanicsCount& live = setting.GetValue();
  // Kinds that only the live counts have are not visited. Under Higher, 4 live and 7 stored gives
  // 7, and a tie writes the live count back.
  for (const auto& [kind, count] : remote)
    live.SetCount(kind, RemoteWins(live[kind], count, method) ? count : live[kind]);
}

}  // namespace tavrin
