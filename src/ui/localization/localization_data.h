#pragma once

#include <filesystem>
#include <optional>
#include <string_view>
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
  /// How many keys have a text.
  std::size_t Count() const { return places.size(); }
  std::optional<std::string_view> TryGetValue(std::string_view key) const;
  /// The key itself if it has no text.
  std::string GetValue(std::string_view key) const;

 private:
  /// Where a key and its text lie in `texts`.
  struct Place {
    std::uint32_t key;
    std::uint32_t keySize;
    std::uint32_t value;
    std::uint32_t valueSize;
  };

  std::string_view KeyAt(const Place& place) const { return std::string_view(texts).substr(place.key, place.keySize); }

  GameLanguage language;
  /// Every key and text, one after the other, in one block: a table of short strings would take several times its
  /// size in separate allocations.
  std::string texts;
  /// In the order of the keys.
  std::vector<Place> places;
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
