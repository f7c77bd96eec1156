#pragma once

#include <filesystem>
#include <optional>
#include <vector>

#include "core/game/game_language.h"
#include "ui/localization/localization_utility.h"

namespace tavrin {

/// The texts of one language.
class LocalizationData final {
 public:
  struct LocalizationEntry {
    std::string key;
    std::string value;
  };

  /// Of two entries with one key, the later holds.
  LocalizationData(GameLanguage language, std::vector<LocalizationEntry> entries);

  GameLanguage Language() const { return language; }
  const std::vector<LocalizationEntry>& Entries() const { return entries; }
  const std::string* TryGetValue(std::string_view key) const;
  /// The key itself if it has no text.
  std::string GetValue(std::string_view key) const;

 private:
  GameLanguage language;
  std::vector<LocalizationEntry> entries;
  TextTable lookupTable;
};

/// A table's file: one JSON object from keys to texts.
class LocalizationDataReference final {
 public:
  LocalizationDataReference(GameLanguage language, std::filesystem::path file)
      : language(language), file(std::move(file)) {}

  GameLanguage Language() const { return language; }
  /// Reads the file unless it is loaded. Throws `DataError` if it is missing or malformed.
  const LocalizationData& Load();
  void Unload() { data.reset(); }

 private:
  GameLanguage language;
  std::filesystem::path file;
  std::optional<LocalizationData> data;
};

/// Which languages have a table.
class LocalizationDatabase final {
 public:
  /// Those under assets/text.
  LocalizationDatabase();
  explicit LocalizationDatabase(std::vector<LocalizationDataReference> languageList)
      : languageList(std::move(languageList)) {}

  /// The run's one with the game's own tables.
  static LocalizationDatabase& BuiltIn();

  /// The last that is listed for it, or null.
  LocalizationDataReference* GetLanguage(GameLanguage language);

 private:
  std::vector<LocalizationDataReference> languageList;
};

}  // namespace tavrin
