#pragma once

#include "core/pooling/lifecycle_interfaces.h"
#include "engine/scene/component.h"
#include "ui/localization/localization_data.h"
#include "ui/localization/text_format.h"

namespace tavrin {

/// Answers for every text that the player reads. Only English is loaded: `ChangeGameLanguage` and the language setting
/// change nothing, and `GameLanguageChanged` is never raised.
class LocalizationManager final : public Component, public virtual IReset {
 public:
  static constexpr GameLanguage DEFAULT_LANGUAGE = GameLanguage::English;

  /// `database` must list English. With none, `Init` leaves the texts unloaded.
  explicit LocalizationManager(LocalizationDatabase* database = &LocalizationDatabase::BuiltIn())
      : database(database) {}

  static Handle<LocalizationManager> Instance();
  static bool IsInitialized() { return Instance() && Instance()->initialized; }
  static GameLanguage CurrentLanguage() { return DEFAULT_LANGUAGE; }

  /// The key itself if it has no text, or while no table is loaded.
  static std::string GetText(std::string_view key);
  /// The same through `FormatText`. Without arguments its braces stay as they are.
  static std::string GetTextFormat(std::string_view key, const TextArgs& args);

  void Init();
  /// The table stays loaded.
  void ResetObject() override { initialized = false; }

  bool IsLanguageSupported(GameLanguage language) const { return database && database->GetLanguage(language); }

 private:
  LocalizationDatabase* database;
  LocalizationDataReference* localizationDataReference = nullptr;
  bool initialized = false;
};

}  // namespace tavrin
