/*
 * Drives the collection screen through real clicks and swipes and checks theme grids, new-theme
 * dots, the strip of gift boxes and what a box costs. The tests set bits in the masks of
 * ThemeUnlocks or set the coins, let frames run, then read back the buttons, texts, triggers and
 * counts that follow. OpenCollection must come before the helpers that search the screen. Theme
 * indices tie it together: the same index is the bit in the unlocked mask, the bit in the new mask
 * and the number in the dot id. The last test builds its section on a bare page instead.
 */
#include "engine/animation/animator.h"
#include "menu/collectibles/collectables_screen.h"
#include "menu/collectibles/gift_boxes.h"
#include "menu/collectibles/theme_categories.h"
#include "menu/dots/notification_dot_ids.h"
#include "menu/scene/main_menu_start_point.h"
#include "state/themes/theme_manager.h"
#include "state/themes/theme_unlocks.h"
#include "support/menu_test.h"

namespace tavrin {
namespace {

using testing::Contains;
using References = MainMenuReferenceManager;

/// The menu with the collection on view.
class CollectiblesScreenTest : public MenuTest {
 protected:
  // Returns a reference to the live screen, so it holds for the current launch. The second of
  // waiting lets the transition run before a test looks for buttons.
  CollectablesScreen& OpenCollection() {
    LaunchAt(3);
    MenuScreenManager::Transition(MenuScreen::Collectibles);
    Wait(1);
    return References::CollectablesScreen();
  }

  // Searches below the screen's object and dereferences the result at once, so T has to be a
  // component that the collection holds.
  template <class T>
  static T& Part(const CollectablesScreen& screen) {
    return *screen.GetObject().FindInChildren<T>();
  }
  // Turns a theme's name into its place in the database, which is also its bit in the colour
  // masks.
  static int ColorIndex(std::string_view name) {
    return ThemeManager::ColorTheme().FindIndex(ThemeDatabase::Get().ColorThemes().Named(name));
  }
  static const Object& Grid(const ColorThemeCategory& category) {
    return category.Settings().buttonParent->GetObject();
  }
  // Gives the point at which the driver would touch a button. An absent button throws, so a
  // misspelt name fails the test instead of swiping from a meaningless point.
  Vector2 PlaceOf(const std::string& button) const {
    for (const auto& place : driver->Buttons()) {
      if (place.name == button) return Vector2(place.point);
    }
    throw std::runtime_error("No button " + button);
  }
  // Drags in two moves, half the way and then all of it, and lets go. A negative dx pulls the
  // strip left and brings in the following box. No seconds are waited here, so two calls in a row
  // land while the strip is still settling.
  void Swipe(Vector2 from, float dx) {
    driver->Press(from);
    driver->Move(from + Vector2(dx / 2, 0));
    driver->Move(from + Vector2(dx, 0));
    driver->Release();
  }
  // Needs a strip with at least one box, because Selected() is null on an empty one.
  static std::string SelectedBox(const CollectablesScreen& screen) {
    return Part<GiftBoxScroll>(screen).Selected()->Data().box->Title();
  }
};

TEST_F(CollectiblesScreenTest, TheGridsHoldTheOwnedThemesAndAPickIsWorn) {
  CollectablesScreen& screen = OpenCollection();
  const ColorThemeCategory& colors = Part<ColorThemeCategory>(screen);
  const PatternThemeCategory& patterns = Part<PatternThemeCategory>(screen);
  const int colorCount = ThemeDatabase::Get().ColorThemes().Count();
  EXPECT_THAT(Texts(), Contains(fmt::format("2/{}", colorCount)));
  EXPECT_EQ(patterns.ButtonCount(), 1);
  // One owned pattern and two empty cells make one row.
  EXPECT_EQ(patterns.Settings().buttonParent->GetObject().ChildCount(), 3);
  // One row is exactly one cell high, with no spacing added.
  EXPECT_EQ(patterns.Settings().buttonParent->Height(), 280);
  Shot("collection_themes");

  // Two themes are owned at the start, so these five make seven. The screen stays open: the grid
  // has to follow the masks by itself.
  for (const char* name : {"Autumn", "Frost", "Blossom", "Seaside", "Twilight"}) {
    ThemeUnlocks().colorThemeUnlocked.Set(ColorIndex(name), true);
  }
  EXPECT_EQ(colors.ButtonCount(), 7);
  // Seven buttons fill two rows of three and one cell of the third row. The last row is not
  // padded, unlike the single pattern above, which got two empty cells.
  EXPECT_EQ(Grid(colors).ChildCount(), 7);
  // Three rows of 280 with two gaps of 24 between them make 888.
  EXPECT_EQ(colors.Settings().buttonParent->Height(), 3 * 280 + 2 * 24);
  EXPECT_THAT(Texts(), Contains(fmt::format("7/{}", colorCount)));

  Wait(0.6);
  Click("Collectibles/Frost");
  // Compares addresses: the worn theme must be the database's own entry.
  EXPECT_EQ(&ThemeManager::ColorTheme().Current(), &ThemeDatabase::Get().ColorThemes().Named("Frost"));
  Wait(0.6);
  Shot("collection_themes_frost");
  screen.ResetObject();
  EXPECT_EQ(Grid(colors).ChildCount(), 0);
}

TEST_F(CollectiblesScreenTest, ANewThemeLightsItsDotsUntilItIsSeenOrTheScreenIsLeft) {
  CollectablesScreen& screen = OpenCollection();
  ThemeUnlockSettings& masks = ThemeUnlocks();
  const int autumn = ColorIndex("Autumn");
  masks.colorThemeUnlocked.Set(autumn, true);
  masks.newColorThemeUnlocked.Set(autumn, true);
  masks.newPatternThemeUnlocked.Set(3, true);
  const auto lit = [](std::string_view id) { return NotificationTriggerFactory::Get(id).Triggered(); };
  // One new theme lights three levels at once: its own button, the tab and the menu entry that
  // leads here.
  EXPECT_TRUE(lit(NotificationDotIDs::ThemeButton(fmt::format("CT-{}", autumn))));
  EXPECT_TRUE(lit(NotificationDotIDs::CollectionTab) && lit(NotificationDotIDs::CollectibleMenu));
  Wait(0.6);
  Shot("collection_new_theme");

  // Clicking the one that is worn still takes its mark.
  masks.newColorThemeUnlocked.Set(0, true);
  int changes = 0;
  // Added after the bits are set, so the count starts with the clicks. The lambda refers to a
  // local variable, and the screen's address serves as the key for removing it.
  masks.newColorThemeUnlocked.OnChange.AddListener(&screen, [&changes] { ++changes; });
  Click("Collectibles/Meadow");
  Click("Collectibles/Autumn");
  EXPECT_FALSE(masks.newColorThemeUnlocked.GetValue()[autumn] || masks.newColorThemeUnlocked.GetValue()[0]);
  EXPECT_FALSE(lit(NotificationDotIDs::ThemeButton(fmt::format("CT-{}", autumn))));
  // The clicks cleared both bits without raising OnChange.
  EXPECT_EQ(changes, 0);

  // Called directly with the screen left and the screen entered, so the masks can be checked
  // without the menu really moving. Leaving the store must keep the marks, while leaving the
  // collection clears them.
  auto& resetter = Part<ResetNewUnlockedThemeMasks>(screen);
  resetter.OnGameScreenTransition(MenuScreen::Store, MenuScreen::GameWorld);
  EXPECT_TRUE(masks.newPatternThemeUnlocked.GetValue()[3]);
  resetter.OnGameScreenTransition(MenuScreen::Collectibles, MenuScreen::GameWorld);
  EXPECT_FALSE(masks.newPatternThemeUnlocked.GetValue()[3]);
  EXPECT_EQ(changes, 1);
  resetter.OnGameScreenTransition(MenuScreen::Collectibles, MenuScreen::GameWorld);
  // A second departure finds no marks to clear and must not notify again.
  EXPECT_EQ(changes, 1);
  // The listener writes to a local variable, so it has to go before the test returns.
  masks.newColorThemeUnlocked.OnChange.RemoveListeners(&screen);
  screen.ResetObject();
}

TEST_F(CollectiblesScreenTest, ASwipeMovesTheBoxesByOneAndATapOpensTheOneInTheMiddle) {
  CollectablesScreen& screen = OpenCollection();
  Click("Collectibles/GiftTab");
  Wait(1.5);
  EXPECT_EQ(SelectedBox(screen), "GiftBox.Seasons");
  EXPECT_THAT(Texts(), Contains("Seasons Box Rewards"));
  EXPECT_EQ(Part<GiftBoxPreviewUI>(screen).PreviewList().size(), 4u);
  // The preview shows the themes that the player lacks, locked.
  EXPECT_FALSE(CanClick("Collectibles/Autumn"));
  Shot("collection_gift_boxes");

  // Read once, while Seasons is in the middle. Later swipes start from the same point, whichever
  // box lies there by then.
  const Vector2 middle = PlaceOf("Collectibles/GiftBox.Seasons");
  Swipe(middle, -200);
  Swipe(middle, -200);
  Wait(1.5);
  EXPECT_EQ(SelectedBox(screen), "GiftBox.Festival") << "one swipe, one box";
  EXPECT_THAT(Texts(), Contains("Festival Box Rewards"));
  Swipe(middle, -200);
  Wait(1.5);
  EXPECT_EQ(SelectedBox(screen), "GiftBox.Festival") << "the last box stays";
  // Two swipes back, with time to settle between them, go from Festival over Seasons to Patterns,
  // so the strip's order is Patterns, Seasons, Festival.
  Swipe(middle, 200);
  Wait(1.5);
  Swipe(middle, 200);
  Wait(1.5);
  EXPECT_EQ(SelectedBox(screen), "GiftBox.Patterns");
  // A swipe that starts off the strip does nothing.
  Swipe(PlaceOf("Collectibles/GiftTab"), -200);
  Wait(1.5);
  EXPECT_EQ(SelectedBox(screen), "GiftBox.Patterns");

  // Counts set bits rather than naming a theme, since the test does not rely on which pattern the
  // box gives.
  const int owned = std::ranges::count(ThemeUnlocks().patternThemeUnlocked.GetValue().Flags(), true);
  Set("coins", 1000);
  // Read before the tap, for the sum at the end: two openings are started, but one is finished and
  // paid for.
  const int cost = Part<GiftBoxScroll>(screen).Selected()->Data().box->Cost();
  Click("Collectibles/GiftBox.Patterns");
  Wait(0.5);
  EXPECT_TRUE(IsShowing(PopupScreen::Block_UI_Input));
  Shot("collection_gift_opening");
  Wait(1);
  EXPECT_FALSE(IsShowing(PopupScreen::Block_UI_Input));
  EXPECT_EQ(std::ranges::count(ThemeUnlocks().patternThemeUnlocked.GetValue().Flags(), true), owned + 1);
  EXPECT_TRUE(NotificationTriggerFactory::Get(NotificationDotIDs::GiftTab).Triggered() ||
              NotificationTriggerFactory::Get(NotificationDotIDs::CollectionTab).Triggered());
  Wait(1);
  Shot("collection_gift_opened");

  // Leaving in the middle of an opening gives nothing and unblocks the menu.
  Click("Collectibles/GiftBox.Patterns");
  // Half a second is inside the opening, as the blocked input above showed at the same moment.
  Wait(0.5);
  screen.ResetObject();
  Wait(1);
  EXPECT_FALSE(IsShowing(PopupScreen::Block_UI_Input));
  EXPECT_EQ(std::ranges::count(ThemeUnlocks().patternThemeUnlocked.GetValue().Flags(), true), owned + 1);
  EXPECT_EQ(Get("coins"), 1000 - cost) << "what is taken away while it opens costs nothing";
}

TEST_F(CollectiblesScreenTest, ABoxCostsThePriceOnItsButtonAndStaysShutWithoutIt) {
  CollectablesScreen& screen = OpenCollection();
  Click("Collectibles/GiftTab");
  Wait(1.5);
  const GiftBox& box = *Part<GiftBoxScroll>(screen).Selected()->Data().box;
  const auto owned = [] { return std::ranges::count(ThemeUnlocks().colorThemeUnlocked.GetValue().Flags(), true); };
  // True if an animator anywhere under the screen is in the refusal state, so it has to be asked
  // while that animation is still running.
  const auto shakes = [&screen] {
    bool found = false;
    screen.GetObject().ForEachInChildren<Animator>(
        [&found](const Animator& animator) { found |= animator.IsIn(GiftBoxButton::ANIM_CANNOT_OPEN.Name()); });
    return found;
  };
  // The number of taps out of two that should open the box with the given coins.
  struct Case {
    const char* name;
    int coins;
    int opened;
  };
  // Each opening of the same box must be paid for again.
  for (const auto& [name, coins, opened] : {Case{"too few", box.Cost() - 1, 0}, Case{"exactly enough", box.Cost(), 1},
                                            Case{"twice over", 2 * box.Cost() + 5, 2}, Case{"none", 0, 0}}) {
    SCOPED_TRACE(name);
    Set("coins", coins);
    const auto before = owned();
    // Two taps in each case. With exactly enough coins, opened is 1: tap 0 opens the box, and tap
    // 1 finds no coins left and shakes. With 2 * cost + 5, neither shakes and 5 coins remain.
    for (int tap = 0; tap < 2; ++tap) {
      Click("Collectibles/" + box.Title());
      // Short enough to catch the shake. The longer wait below lets an opening end before the next
      // tap.
      Wait(0.2);
      EXPECT_EQ(shakes(), tap >= opened);
      Wait(2);
    }
    EXPECT_EQ(owned(), before + opened);
    EXPECT_EQ(Get("coins"), coins - opened * box.Cost());
  }
}

TEST_F(CollectiblesScreenTest, AStripWithoutBoxesAndAGridWithoutColumnsStillWork) {
  LaunchAt(3);
  Object& page = Object::Create("Page");
  // The section gets a function that returns a reference to this vector, so the vector must
  // outlive the section.
  const std::vector<GiftBox> none;
  GiftSectionUI& gifts = AddGiftSection(page, [&none]() -> const std::vector<GiftBox>& { return none; });
  gifts.Init();
  Wait(0.1);
  EXPECT_EQ(page.FindInChildren<GiftBoxScroll>()->Selected(), nullptr);
  EXPECT_TRUE(page.FindInChildren<GiftBoxPreviewUI>()->PreviewList().empty());
  gifts.ResetObject();

  const GridLayout::Config fitting{.cellSize = {300, 280}, .columns = 0, .spacing = {24, 24}};
  // Zero columns means as many as fit. A width of 0 still gives one, and 948 is exactly 3 * 300 +
  // 2 * 24, so three fit with nothing to spare.
  EXPECT_EQ(GridColumns(fitting, 0), 1);
  EXPECT_EQ(GridColumns(fitting, 948), 3);
  page.Destroy();
}

}  // namespace
}  // namespace tavrin
