#include "ui/localization/localization_data.h"

#include "core/data/json_field.h"
#include "engine/run/run.h"
#include "platform/files/folders.h"

namespace tavrin {

LocalizationData::LocalizationData(GameLanguage language, std::vector<LocalizationEntry> allEntries)
    : language(language), entries(std::move(allEntries)) {
  for (const auto& [key, value] : entries) lookupTable.insert_or_assign(key, value);
}

const std::string* LocalizationData::TryGetValue(std::string_view key) const {
  const auto found = lookupTable.find(key);
  return found == lookupTable.end() ? nullptr : &found->second;
}

std::string LocalizationData::GetValue(std::string_view key) const {
  const std::string* value = TryGetValue(key);
  return value ? *value : std::string(key);
}

const LocalizationData& LocalizationDataReference::Load() {
  if (data) return *data;
  std::vector<LocalizationData::LocalizationEntry> entries;
  for (const auto& [key, text] : JsonField::Load(file).Members()) entries.push_back({key, text.As<std::string>()});
  return data.emplace(language, std::move(entries));
}

LocalizationDatabase::LocalizationDatabase()
    : languageList{{GameLanguage::English, AssetFolder() / "text" / "en.json"}} {}

LocalizationDatabase& LocalizationDatabase::BuiltIn() { return PerRun<LocalizationDatabase>(); }

LocalizationDataReference* LocalizationDatabase::GetLanguage(GameLanguage language) {
  const auto found = std::find_if(languageList.rbegin(), languageList.rend(),
                                  [language](const auto& reference) { return reference.Language() == language; });
  return found == languageList.rend() ? nullptr : &*found;
}

}  // namespace tavrin
