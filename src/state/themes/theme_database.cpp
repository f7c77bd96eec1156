/*
 * Turns the themes file into the two lists that the rest of the game reads by index or name. Each
 * colour theme is laid over the shared colours, so its palettes come out complete, while a pattern
 * theme is just a name whose preview picture must exist.
 */
#include "state/themes/theme_database.h"

#include "core/data/json_field.h"
#include "core/game/colors.h"
#include "engine/run/run.h"

namespace tavrin {
namespace {

/// A theme lists only the colours in which it differs from the shared ones.
ColorThemeConfig ReadColorTheme(const JsonField& field, const JsonField& shared) {
  // The loop further down asks only for known slots, so a misspelt one would be passed over
  // unnoticed without this check.
  const JsonField own = field["colors"];
  for (const auto& [slot, color] : own.Members()) {
    if (!ParseEnum<ColorPallet>(slot)) color.Fail("is no slot of the palette");
  }
  ColorThemeConfig theme{.name = field["name"].As<std::string>(), .mood = field["mood"].As<std::string>()};
  for (const auto& [slot, name] : kEnumNames<ColorPallet>) {
    auto& palette = static_cast<int>(slot) < UI_START_INDEX ? theme.gameplayColors : theme.uiColors;
    palette.push_back(own.Get(name, shared[name].As<Color>()));
  }
  return theme;
}

// An empty list is refused because DefaultTheme(), the fallback of GetTheme(), takes the front
// element.
std::vector<JsonField> ThemesOf(const JsonField& list) {
  if (list.Items().empty()) list.Fail("needs a theme");
  return list.Items();
}

}  // namespace

ThemeDatabase::ThemeDatabase() : ThemeDatabase(LoadTuning("themes")) {}

ThemeDatabase::ThemeDatabase(const JsonField& file) {
  for (const JsonField& field : ThemesOf(file["colorThemes"])) {
    colorThemes.themes.push_back(ReadColorTheme(field, file["sharedColors"]));
  }
  for (const JsonField& field : ThemesOf(file["patternThemes"])) {
    patternThemes.themes.push_back({field.As<std::string>()});
    if (!Sprite::Exists("ui/theme/" + patternThemes.themes.back().name)) field.Fail("has no pictures");
  }
}

const ThemeDatabase& ThemeDatabase::Get() { return PerRun<ThemeDatabase>(); }

}  // namespace tavrin
