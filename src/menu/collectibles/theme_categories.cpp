/*
 * Lays out the collection page and clears the marks of new themes when the player leaves it. The
 * panels are built first, since they yield the count labels and grids that the category components
 * are given. The categories fill those grids from the masks of owned themes, while the resetter
 * works on the separate masks of new ones, which the theme buttons share.
 */
#include "menu/collectibles/theme_categories.h"

#include "core/signals/application_signals.h"
#include "state/themes/theme_unlocks.h"
#include "ui/kit/kit.h"

namespace tavrin {

int GridColumns(const GridLayout::Config& layout, float width) {
  if (layout.columns > 0) return layout.columns;
  // A grid that takes as many as fit has at least one column, however narrow it is.
  const float fitting = (width + layout.spacing.x + 0.5f) / (layout.cellSize.x + layout.spacing.x);
  // The last column needs no spacing after it, so one spacing is added to the width before
  // dividing; the 0.5 absorbs rounding. With cells of 300 and spacing of 24, a width of 948 gives
  // 972.5 / 324, so 3 columns; a width of 200 gives 0 and is raised to 1.
  return std::max(1, static_cast<int>(fitting));
}

void ResetNewUnlockedThemeMasks::Init() {
  // The masks may already hold marks at the start, and the listeners below hear later changes, so
  // the flag is worked out once here.
  RecheckNothingMarkedTrue();
  Signal::Get<MenuScreenSignal>().AddListener(this, &ResetNewUnlockedThemeMasks::OnGameScreenTransition);
  for (BoolMaskGameSetting* mask : newThemeUnlockedMask) {
    mask->OnChange.AddListener(this, &ResetNewUnlockedThemeMasks::MaskChanged);
  }
}

void ResetNewUnlockedThemeMasks::ResetObject() {
  Signal::RemoveListeners<MenuScreenSignal>(this);
  for (BoolMaskGameSetting* mask : newThemeUnlockedMask) mask->OnChange.RemoveListeners(this);
}

void ResetNewUnlockedThemeMasks::RecheckNothingMarkedTrue() {
  nothingMarkedTrue = std::ranges::none_of(newThemeUnlockedMask, [](const BoolMaskGameSetting* mask) {
    return std::ranges::any_of(mask->GetValue().Flags(), std::identity{});
  });
}

void ResetNewUnlockedThemeMasks::OnGameScreenTransition(MenuScreen from, MenuScreen) {
  // Leaving is what counts, whatever screen comes next, so the marks stay while the page is open.
  if (from == MenuScreen::Collectibles) ResetMasks();
}

void ResetNewUnlockedThemeMasks::ResetMasks() {
  // Buttons clear marks silently, so the flag can still be false when no mark is left; the pass
  // below is then merely redundant.
  if (nothingMarkedTrue) return;
  nothingMarkedTrue = true;
  for (BoolMaskGameSetting* mask : newThemeUnlockedMask) {
    // Flags are cleared silently so that listeners don't run for each theme; the SetValue after
    // the loop passes the cleared mask on in one go.
    for (int i = 0; i < mask->GetValue().Count(); ++i) mask->SetSilently(i, false);
    mask->SetValue(mask->GetValue());
  }
}

namespace {

using namespace kit;

// Three columns need 3 * 300 + 2 * 24 = 948 in width. The cell size equals the tile size that the
// button templates build.
const GridLayout::Config kGrid{.cellSize = {300, 280}, .columns = 3, .spacing = {24, 24}};

Piece CategoryPanel(std::string name, std::string_view title, TextLabel*& count, Object*& grid) {
  // The count starts empty; the category writes it, as in "4/12", whenever it rebuilds its grid.
  const Piece heading =
      Row({Heading(title, 56).Aligned(HorizontalAlign::Left).Wide(), Number("", 52).Tinted(kQuietInk).Into(count)});
  return Panel(Column({heading, Tiles(kGrid.columns, kGrid.cellSize, {}, kGrid.spacing.x).Into(grid)}, 24),
               {50, 40, 50, 64})
      .Named(std::move(name))
      .Wide();
}

}  // namespace

CollectionSectionUI& AddCollectionSection(Object& parent) {
  TextLabel *colorCount = nullptr, *patternCount = nullptr;
  Object *colorGrid = nullptr, *patternGrid = nullptr, *colorPanel = nullptr, *patternPanel = nullptr;
  Column({CategoryPanel("Colours", Keys::MainMenu_Collectibles_ColorThemes, colorCount, colorGrid).Into(colorPanel),
          CategoryPanel("Patterns", Keys::MainMenu_Collectibles_PatternThemes, patternCount, patternGrid)
              .Into(patternPanel)},
         28)
      .Wide()
      .AddTo(parent);

  ThemeUnlockSettings& masks = ThemeUnlocks();
  const ThemeDatabase& database = ThemeDatabase::Get();
  // Sits on the panel and not on the grid, because the category rebuilds the layout of its own
  // object after it resizes the grid.
  auto& colors =
      colorPanel->Add<ColorThemeCategory>(ColorThemeCategory::Config{.themeDatabase = &database,
                                                                     .unlockedThemeMask = &masks.colorThemeUnlocked,
                                                                     .buttonTemplate = ColorThemeButtonTemplate(),
                                                                     .buttonParent = &UIRect::Of(*colorGrid),
                                                                     .buttonParentLayout = kGrid,
                                                                     .unlockedCountLabel = colorCount});
  auto& patterns = patternPanel->Add<PatternThemeCategory>(
      PatternThemeCategory::Config{.themeDatabase = &database,
                                   .unlockedThemeMask = &masks.patternThemeUnlocked,
                                   .buttonTemplate = PatternThemeButtonTemplate(),
                                   .buttonParent = &UIRect::Of(*patternGrid),
                                   .buttonParentLayout = kGrid,
                                   .unlockedCountLabel = patternCount});
  auto& resetter =
      parent.Add<ResetNewUnlockedThemeMasks>(std::vector{&masks.newColorThemeUnlocked, &masks.newPatternThemeUnlocked});
  return parent.Add<CollectionSectionUI>(colors, patterns, resetter);
}

}  // namespace tavrin
