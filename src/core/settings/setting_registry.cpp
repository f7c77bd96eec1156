/*
 * Keeps one map per run from setting names to type-erased JSON accessors. Each entry carries the
 * lifeline of its setting, and one whose setting has gone counts as unknown.
 */
#include "core/settings/setting_registry.h"

namespace tavrin {

void SettingRegistry::Insert(std::string name, Entry entry) {
  // A new name gets an empty entry here, which counts as not alive. A name whose setting has died
  // can thus be taken again.
  Entry& slot = PerRun<SettingRegistry>().entries[name];
  if (slot.setting.IsAlive()) throw std::logic_error("Two settings are named " + name);
  slot = std::move(entry);
}

const SettingRegistry::Entry& SettingRegistry::Find(std::string_view name) {
  const auto& entries = PerRun<SettingRegistry>().entries;
  const auto found = entries.find(name);
  if (found == entries.end() || !found->second.setting.IsAlive())
    throw DataError(fmt::format("There is no setting named {}", name));
  return found->second;
}

nlohmann::json SettingRegistry::Get(std::string_view name) { return Find(name).get(); }

void SettingRegistry::Set(std::string_view name, const nlohmann::json& value) {
  Find(name).set(JsonField(value, std::string(name)));
}

std::vector<std::string> SettingRegistry::Names() {
  std::vector<std::string> names;
  for (const auto& [name, entry] : PerRun<SettingRegistry>().entries) {
    if (entry.setting.IsAlive()) names.push_back(name);
  }
  return names;
}

}  // namespace tavrin
