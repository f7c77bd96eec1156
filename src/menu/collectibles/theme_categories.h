#pragma once

#include <algorithm>
#include <cmath>
#include <vector>

#include "core/game/game_state.h"
#include "core/pooling/spawn_manager.h"
#include "engine/canvas/layout.h"
#include "engine/canvas/text_label.h"
#include "menu/collectibles/theme_buttons.h"
#include "state/themes/theme_database.h"
#include "ui/kit/piece.h"

namespace tavrin {

/// How many columns a grid of that layout shows in that width: its own count, or as many as fit and at least one.
int GridColumns(const GridLayout::Config& layout, float width);

/// A grid with a button for each theme of one kind that the player owns, and a count of owned over all. It is built
/// anew whenever the mask of owned themes changes.
template <class T>
class BaseThemeCategory : public Component, public virtual IReset {
 public:
  struct Config {
    const ThemeDatabase* themeDatabase = nullptr;
    BoolMaskGameSetting* unlockedThemeMask = nullptr;
    Template<T> buttonTemplate;
    Template<EmptyThemeCell> emptyButtonTemplate = EmptyThemeCellTemplate();
    UIRect* buttonParent = nullptr;
    /// Its cell size and column count.
    GridLayout::Config buttonParentLayout;
    TextLabel* unlockedCountLabel = nullptr;
  };

  virtual int ThemeCount() const = 0;
  virtual int ButtonCount() const = 0;

  void Init() {
    OnMaskChanged(config.unlockedThemeMask->GetValue());
    config.unlockedThemeMask->OnChange.AddListener(this, &BaseThemeCategory::OnMaskChanged);
  }
  void ResetObject() override {
    DeleteAllButtons();
    config.unlockedThemeMask->OnChange.RemoveListeners(this);
  }

  void OnMaskChanged(const BoolMask&) {
    DeleteAllButtons();
    CreateButtons();
    FixButtonParentSize();
    UpdateUnlockedCountLabel();
  }

  void DeleteAllButtons() {
    Object& parent = config.buttonParent->GetObject();
    std::vector<Object*> children;
    for (int i = 0; i < parent.ChildCount(); ++i) children.push_back(&parent.Child(i));
    for (Object* child : children) SpawnManager::Despawn(*child);
  }

  void FixButtonParentSize() {
    UIRect& parent = *config.buttonParent;
    const GridLayout::Config& layout = config.buttonParentLayout;
    const int columns = GridColumns(layout, parent.Width());
    const int rows = (parent.GetObject().ChildCount() + columns - 1) / columns;
    const float height =
        static_cast<float>(rows) * layout.cellSize.y + static_cast<float>(std::max(rows - 1, 0)) * layout.spacing.y;
    parent.SetSizeDelta({parent.SizeDelta().x, std::max(height, 10.0f)});
    UIRect::Of(GetObject()).RebuildLayout();
  }

  void UpdateUnlockedCountLabel() {
    config.unlockedCountLabel->SetText(fmt::format("{}/{}", ButtonCount(), ThemeCount()));
  }

  const Config& Settings() const { return config; }

 protected:
  explicit BaseThemeCategory(Config config) : config(std::move(config)) {}

  virtual void CreateButtons() = 0;

  /// Buttons for the owned themes of `themes`, in the database's order; then empty cells up to three.
  template <class Theme>
  int FillGrid(const std::vector<Theme>& themes) {
    int count = 0;
    const BoolMask& mask = config.unlockedThemeMask->GetValue();
    Object& parent = config.buttonParent->GetObject();
    for (int index = 0; index < std::ssize(themes); ++index) {
      if (index >= mask.Count() || !mask[index]) continue;
      SpawnManager::Spawn(config.buttonTemplate, &parent).Init(index, themes[static_cast<std::size_t>(index)]);
      ++count;
    }
    while (parent.ChildCount() < 3) SpawnManager::Spawn(config.emptyButtonTemplate, &parent);
    return count;
  }

 private:
  Config config;
};

class ColorThemeCategory final : public BaseThemeCategory<ColorThemeButton> {
 public:
  explicit ColorThemeCategory(Config config) : BaseThemeCategory(std::move(config)) {}

  int ThemeCount() const override { return Settings().themeDatabase->ColorThemes().Count(); }
  int ButtonCount() const override { return buttonCount; }

 protected:
  void CreateButtons() override { buttonCount = FillGrid(Settings().themeDatabase->ColorThemes().Themes()); }

 private:
  int buttonCount = 0;
};

class PatternThemeCategory final : public BaseThemeCategory<PatternThemeButton> {
 public:
  explicit PatternThemeCategory(Config config) : BaseThemeCategory(std::move(config)) {}

  int ThemeCount() const override { return Settings().themeDatabase->PatternTheme().Count(); }
  int ButtonCount() const override { return buttonCount; }

 protected:
  void CreateButtons() override { buttonCount = FillGrid(Settings().themeDatabase->PatternTheme().Themes()); }

 private:
  int buttonCount = 0;
};

/// Forgets which themes were new once the player leaves the collection.
class ResetNewUnlockedThemeMasks final : public Component, public virtual IReset {
 public:
  explicit ResetNewUnlockedThemeMasks(std::vector<BoolMaskGameSetting*> newThemeUnlockedMask)
      : newThemeUnlockedMask(std::move(newThemeUnlockedMask)) {}

  void Init();
  void ResetObject() override;
  void MaskChanged() { RecheckNothingMarkedTrue(); }
  void RecheckNothingMarkedTrue();
  void OnGameScreenTransition(MenuScreen from, MenuScreen to);
  void ResetMasks();

  bool NothingMarkedTrue() const { return nothingMarkedTrue; }

 private:
  std::vector<BoolMaskGameSetting*> newThemeUnlockedMask;
  bool nothingMarkedTrue = true;
};

/// The two grids and the resetter, started together.
class CollectionSectionUI final : public Component, public virtual IReset {
 public:
  CollectionSectionUI(ColorThemeCategory& colorTheme, PatternThemeCategory& patternTheme,
                      ResetNewUnlockedThemeMasks& resetNewUnlockedThemeMasks)
      : colorTheme(colorTheme), patternTheme(patternTheme), resetNewUnlockedThemeMasks(resetNewUnlockedThemeMasks) {}

  void Init() {
    colorTheme.Init();
    patternTheme.Init();
    resetNewUnlockedThemeMasks.Init();
  }
  void ResetObject() override {
    colorTheme.ResetObject();
    patternTheme.ResetObject();
    resetNewUnlockedThemeMasks.ResetObject();
  }

 private:
  ColorThemeCategory& colorTheme;
  PatternThemeCategory& patternTheme;
  ResetNewUnlockedThemeMasks& resetNewUnlockedThemeMasks;
};

/// The page of the collection: a panel for each kind, built on `parent`. The screen starts what it holds.
CollectionSectionUI& AddCollectionSection(Object& parent);

}  // namespace tavrin
