#pragma once

#include "core/data/enum_names.h"

namespace tavrin {

enum class GameLanguage {
  Unknown = -1,
  English,
  Arabic,
  Chinese,
  Danish,
  Dutch,
  Finnish,
  French,
  German,
  Hindi,
  Indonesian,
  Italian,
  Japanese,
  Korean,
  PortugueseBR,
  PortuguesePT,
  Russian,
  Spanish,
  Thai,
  Turkish,
  Vietnamese,
};
TAVRIN_ENUM_NAMES(GameLanguage, Unknown, English, Arabic, Chinese, Danish, Dutch, Finnish, French, German, Hindi,
                  Indonesian, Italian, Japanese, Korean, PortugueseBR, PortuguesePT, Russian, Spanish, Thai, Turkish,
                  Vietnamese)

namespace LanguageExtensions {

/// `Unknown` is not counted.
constexpr int GetCount() { return static_cast<int>(GameLanguage::Vietnamese) + 1; }

}  // namespace LanguageExtensions

/// Such as "pt-BR"; "en" for a value that is no language.
std::string_view LanguageCodeOf(GameLanguage language);
/// The language's name in that language; "Unknown" for a value that is none.
std::string_view NativeNameOf(GameLanguage language);

}  // namespace tavrin
