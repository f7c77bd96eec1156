#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "core/data/json_field.h"
#include "engine/run/run.h"

namespace tavrin {

/// The settings that have a name, for tools that read and write them as JSON. A name is known once the per-run struct
/// that holds its setting has been made.
class SettingRegistry final {
 public:
  /// `setting` holds a bool, a number, a string, a named enumeration, or a record with `ToJson` and `FromJson`.
  template <class Setting>
  static void Add(std::string name, Setting& setting) {
    using T = typename Setting::Value;
    const auto get = [&setting]() -> nlohmann::json {
      if constexpr (NamedEnum<T>) {
        return ToString(setting.GetValue());
      } else if constexpr (requires(T record) { record.ToJson(); }) {
        return setting.GetValue().ToJson();
      } else {
        return setting.GetValue();
      }
    };
    Insert(std::move(name),
           {LifelineOf(setting), get, [&setting](const JsonField& json) { setting.SetValue(json.As<T>()); }});
  }

  /// These throw `DataError` for an unknown name, and `Set` for a value of the wrong kind. `Set` notifies.
  static nlohmann::json Get(std::string_view name);
  static void Set(std::string_view name, const nlohmann::json& value);
  /// In alphabetical order.
  static std::vector<std::string> Names();

 private:
  struct Entry {
    Lifeline setting;
    std::function<nlohmann::json()> get;
    std::function<void(const JsonField&)> set;
  };

  static void Insert(std::string name, Entry entry);
  static const Entry& Find(std::string_view name);

  std::map<std::string, Entry, std::less<>> entries;
};

}  // namespace tavrin
