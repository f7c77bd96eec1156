/*
 * Matches language codes and system locales to the game's languages by comparing them with each
 * language's own code, and falls back to English.
 */
#include "ui/localization/game_language_extensions.h"

#include <algorithm>
#include <cctype>

namespace tavrin::GameLanguageExtensions {
namespace {

bool SameCode(std::string_view a, std::string_view b) {
  // `std::tolower` is undefined for negative values, hence the unsigned characters.
  return std::ranges::equal(a, b, [](unsigned char x, unsigned char y) { return std::tolower(x) == std::tolower(y); });
}

}  // namespace

GameLanguage ToGameLanguage(std::string_view code) {
  for (int i = 0; i < LanguageExtensions::GetCount(); ++i) {
    if (SameCode(code, ToCode(GameLanguage(i)))) return GameLanguage(i);
  }
  return GameLanguage::English;
}

GameLanguage FromSystemLanguage(std::string_view locale) {
  // "pt_BR.UTF-8" gives "pt"; a locale with none of these separators is taken whole.
  const std::string_view code = locale.substr(0, locale.find_first_of("_-.@"));
  if (SameCode(code, "pt")) return GameLanguage::PortuguesePT;
  const GameLanguage language = ToGameLanguage(code);
  return language == GameLanguage::Hindi ? GameLanguage::English : language;
}

std::string GetLanguageName(GameLanguage language) {
  // A value outside the enumeration has no native name to look up.
  return IsDefined(language) ? std::string(NativeNameOf(language)) : ToString(language);
}

}  // namespace tavrin::GameLanguageExtensions
