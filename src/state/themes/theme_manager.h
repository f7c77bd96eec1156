#pragma once

#include <optional>

#include "core/scenes/singleton.h"
#include "core/settings/game_setting.h"
#include "state/themes/theme_database.h"

namespace tavrin {

/// The places of the chosen themes in the database. Both are saved.
struct ThemeSelectionSettings {
  IntGameSetting selectedColor{"colorTheme", 0};
  IntGameSetting selectedPattern{"patternTheme", 0};
};
inline ThemeSelectionSettings& ThemeSelection() { return PerRun<ThemeSelectionSettings>(); }

/// Holds the current theme, and raises `ThemeChangedSignal` whenever either of its halves is chosen.
class ThemeManager final : public Common::Singleton<ThemeManager> {
 public:
  /// The choice among the themes of one kind.
  template <class T>
  class ThemeClass final : public Tracked {
   public:
    ThemeClass(std::string id, const ThemeDatabase::ThemeStorage<T>& storage, IntGameSetting& setting)
        : ID(std::move(id)), Storage(storage), SelectedThemeSetting(setting) {
      setting.OnChange.AddListener(this, [this] { OnChanged.Dispatch(); });
    }

    const T& Current() const { return Storage.GetTheme(SelectedThemeSetting.GetValue()); }
    /// -1 for one that is not in the storage.
    int FindIndex(const T& theme) const {
      for (int i = 0; i < Storage.Count(); ++i) {
        if (&Storage.GetTheme(i) == &theme) return i;
      }
      return -1;
    }
    bool IsSelected(int index) const { return index == SelectedThemeSetting.GetValue(); }
    bool IsSelected(const T& theme) const { return IsSelected(FindIndex(theme)); }
    void Select(int index) { SelectedThemeSetting.SetValue(std::clamp(index, 0, Storage.Count() - 1)); }
    void Select(const T& theme) {
      if (const int index = FindIndex(theme); index >= 0) Select(index);
    }

    const std::string ID;
    const ThemeDatabase::ThemeStorage<T>& Storage;
    IntGameSetting& SelectedThemeSetting;
    Event<> OnChanged;
  };

  /// These two need the manager to have started.
  static ThemeClass<ColorThemeConfig>& ColorTheme() { return Instance()->colorTheme.value(); }
  static ThemeClass<PatternThemeConfig>& PatternTheme() { return Instance()->patternTheme.value(); }

  static Theme CurrentTheme();
  /// Until the next choice, and without a signal.
  static void SetCurrentTheme(Theme theme) { Instance()->currentTheme = theme; }

  void ResetObject() override;

 private:
  void InitManager() override;
  void UpdateTheme();

  std::optional<ThemeClass<ColorThemeConfig>> colorTheme;
  std::optional<ThemeClass<PatternThemeConfig>> patternTheme;
  /// Empty for the chosen one.
  Theme currentTheme;
};

}  // namespace tavrin
