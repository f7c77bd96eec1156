#pragma once

#include <vector>

#include "core/settings/game_setting.h"

namespace tavrin {

/// A fixed number of flags. An index outside them throws.
class BoolMask final {
 public:
  static constexpr std::string_view kTypeTag = "BoolMask";
  void Fields(auto& field) { field("mask", mask); }

  explicit BoolMask(int size = 0) : mask(static_cast<std::size_t>(size)) {}
  explicit BoolMask(std::vector<bool> flags) : mask(std::move(flags)) {}

  int Count() const { return static_cast<int>(mask.size()); }
  bool Get(int index) const { return mask.at(static_cast<std::size_t>(index)); }
  bool operator[](int index) const { return Get(index); }
  const std::vector<bool>& Flags() const { return mask; }

  void Set(int index, bool value, bool dontNotify = false);
  void And(int index, bool value, bool dontNotify = false) { Set(index, Get(index) && value, dontNotify); }
  void Or(int index, bool value, bool dontNotify = false) { Set(index, Get(index) || value, dontNotify); }
  /// Raises each flag that is raised in `other`, as far as both masks reach.
  void Merge(const BoolMask& other);

  friend bool operator==(const BoolMask& a, const BoolMask& b) { return a.mask == b.mask; }

  /// Raised for each flag that changes.
  Event<> OnChange;

 private:
  std::vector<bool> mask;
};

class BoolMaskGameSetting final : public BaseGameSetting<BoolMask> {
 public:
  using BaseGameSetting::BaseGameSetting;

  /// These do nothing if the flag has that value already. The mask's own `OnChange` is raised by both.
  void Set(int index, bool value);
  void SetSilently(int index, bool value) { GetValue().Set(index, value); }
};

}  // namespace tavrin
