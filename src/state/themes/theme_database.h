#pragma once

#include <algorithm>
#include <stdexcept>

#include "core/data/json_field.h"
#include "state/themes/theme.h"

namespace tavrin {

/// Every theme of the game. Saves hold a theme's place in its list, so new ones go at the end.
class ThemeDatabase final {
 public:
  template <class T>
  class ThemeStorage final {
   public:
    int Count() const { return static_cast<int>(themes.size()); }
    const T& DefaultTheme() const { return themes.front(); }
    const std::vector<T>& Themes() const { return themes; }
    /// The default one for an index outside the list.
    const T& GetTheme(int index) const { return index >= 0 && index < Count() ? themes[index] : DefaultTheme(); }
    /// Throws for a name that none has.
    const T& Named(std::string_view name) const {
      const auto found = std::ranges::find(themes, name, &T::name);
      if (found == themes.end()) throw std::out_of_range("There is no theme named " + std::string(name));
      return *found;
    }
    /// The same for a name in a tuning file.
    const T& NamedBy(const JsonField& name) const {
      if (std::ranges::count(themes, name.As<std::string>(), &T::name) == 0) name.Fail("is not the name of a theme");
      return Named(name.As<std::string>());
    }

   private:
    friend class ThemeDatabase;
    std::vector<T> themes;
  };

  /// From assets/tuning/themes.json.
  ThemeDatabase();
  explicit ThemeDatabase(const JsonField& file);

  /// The run's one.
  static const ThemeDatabase& Get();

  const ThemeStorage<ColorThemeConfig>& ColorThemes() const { return colorThemes; }
  const ThemeStorage<PatternThemeConfig>& PatternTheme() const { return patternThemes; }
  const ColorThemeConfig& ColorBlindTheme() const { return colorThemes.Named("ColorBlind"); }

 private:
  ThemeStorage<ColorThemeConfig> colorThemes;
  ThemeStorage<PatternThemeConfig> patternThemes;
};

}  // namespace tavrin
