/*
 * Looks up a language's code and native name in one constant table, with a fallback for values
 * outside it.
 */
#include "core/game/game_language.h"

namespace tavrin {
namespace {

struct Labels {
  std::string_view code;
  std::string_view nativeName;
};

// Rows must follow the order of GameLanguage, as the value is the index: PortugueseBR is 13 and
// finds "pt-BR". A missing row would still compile and leave empty labels at the end.
constexpr std::array<Labels, LanguageExtensions::GetCount()> kLabels{{
    {"en", "English"},
    {"ar", "العربية"},
    {"zh", "中文"},
    {"da", "Dansk"},
    {"nl", "Nederlands"},
    {"fi", "Suomi"},
    {"fr", "Français"},
    {"de", "Deutsch"},
    {"hi", "हिन्दी"},
    {"id", "Bahasa Indonesia"},
    {"it", "Italiano"},
    {"ja", "日本語"},
    {"ko", "한국어"},
    {"pt-BR", "Português (Brasil)"},
    {"pt-PT", "Português (Portugal)"},
    {"ru", "Русский"},
    {"es", "Español"},
    {"th", "ไทย"},
    {"tr", "Türkçe"},
    {"vi", "Tiếng Việt"},
}};

Labels LabelsOf(GameLanguage language) {
  // Unknown, -1, becomes a huge unsigned number, so the one bound check catches it.
  const auto index = static_cast<std::size_t>(language);
  return index < kLabels.size() ? kLabels[index] : Labels{"en", "Unknown"};
}

}  // namespace

std::string_view LanguageCodeOf(GameLanguage language) { return LabelsOf(language).code; }
std::string_view NativeNameOf(GameLanguage language) { return LabelsOf(language).nativeName; }

}  // namespace tavrin
