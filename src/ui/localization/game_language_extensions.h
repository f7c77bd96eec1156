#pragma once

#include <string>
#include <string_view>

#include "core/game/game_language.h"

namespace tavrin {

namespace GameLanguageExtensions {

inline std::string_view ToCode(GameLanguage language) { return LanguageCodeOf(language); }
/// Whatever the case of the code. English for one that is no language's.
GameLanguage ToGameLanguage(std::string_view code);
/// The language that suits a system's locale, such as "pt_BR.UTF-8". The region is not looked at, so all Portuguese is
/// `PortuguesePT`; Hindi is never chosen for the player.
GameLanguage FromSystemLanguage(std::string_view locale);
/// Its name in that language.
std::string GetLanguageName(GameLanguage language);

}  // namespace GameLanguageExtensions

}  // namespace tavrin
