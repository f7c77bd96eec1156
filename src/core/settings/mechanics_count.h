#pragma once

#include <map>
#include <ranges>
#include <string>

#include "core/data/printing.h"
#include "core/settings/game_setting.h"

namespace tavrin {

/// A count for each kind of mechanic. A kind is known by its class name, which stays the same from run to run.
class MechanicsCount final {
 public:
  static constexpr std::string_view kTypeTag = "MechanicsCount";
  void Fields(auto& field) { field("mechanicsCount", mechanicsCount); }

  using TypeDictionary = std::map<std::string, int, std::less<>>;

  struct SettingMechanicCountBelowZero final : std::runtime_error {
    using std::runtime_error::runtime_error;
  };

  /// 0 for a kind that was never counted.
  int GetCount(std::string_view type) const;
  int operator[](std::string_view type) const { return GetCount(type); }
  /// A negative count is logged and not stored.
  void SetCount(std::string_view type, int count);
  void AddOne(std::string_view type);

  template <class T>
  int GetCount() const {
    return GetCount(TypeName(typeid(T)));
  }
  template <class T>
  void SetCount(int count) {
    SetCount(TypeName(typeid(T)), count);
  }
  template <class T>
  void AddOne() {
    AddOne(TypeName(typeid(T)));
  }

  auto AllMechanicType() const { return std::views::keys(mechanicsCount); }
  auto begin() const { return mechanicsCount.begin(); }
  auto end() const { return mechanicsCount.end(); }

  friend bool operator==(const MechanicsCount&, const MechanicsCount&) = default;

 private:
  TypeDictionary mechanicsCount;
};

class MechanicsCountGameSetting final : public BaseGameSetting<MechanicsCount> {
 public:
  int GetCount(std::string_view type) const { return GetValue().GetCount(type); }
  /// Tells nobody.
  void AddOne(std::string_view type) { GetValue().AddOne(type); }
  /// Writes the counts to the console.
  void Print() const;
};

}  // namespace tavrin
