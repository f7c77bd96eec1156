#include "engine/render/screen.h"
#include "menu/awards/award_screen.h"
#include "menu/bottom_menu/menu_button.h"
#include "menu/collectibles/collectables_screen.h"
#include "menu/scene/main_menu_start_point.h"
#include "menu/settings/settings_screen.h"
#include "menu/store/store_screen.h"
#include "menu/town_hud/gameplay_screen.h"
#include "state/application/game_state_manager.h"
#include "state/themes/theme_unlocks.h"
#include "support/menu_test.h"

namespace tavrin {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::Not;
using testing::StartsWith;
using References = MainMenuReferenceManager;

/// How far each screen is from being on view, in screen widths, from the left: the store, the collection, the town,
/// the awards and the settings.
std::array<float, 5> Offsets() {
  const auto offsetOf = [](const MainMenuScreen& screen) {
    const UIRect& slider = screen.GetObject().FindChild("Slider")->Get<UIRect>();
    return slider.AnchoredPosition().x / slider.Width();
  };
  return {offsetOf(References::StoreScreen()), offsetOf(References::CollectablesScreen()),
          offsetOf(References::GameplayScreen()), offsetOf(References::AwardScreen()),
          offsetOf(References::SettingsScreen())};
}

const Object* FindNamed(const Object& root, std::string_view name) {
  return FindUnder(root, [name](const Object& object) { return object.Name() == name; });
}

const Object& BottomMenu() { return *Scenes::Find("MainMenu")->Root().FindChild("BottomMenu"); }

/// The button of the bottom menu of that name.
const MenuButton& Tab(std::string_view name) { return FindNamed(BottomMenu(), name)->Get<MenuButton>(); }

/// Whether the bubble over a locked tab lies wholly on the screen.
bool BubbleOnScreen() {
  const Rect bubble = FindNamed(BottomMenu(), "UnlockInfo")->Child(0).Get<UIRect>().WorldRect();
  return bubble.Intersection(BottomMenu().Get<UIRect>().WorldRect()) == bubble;
}

/// Whether the tab shows its dot.
bool DotShown(std::string_view tab) {
  return Tab(tab).GetObject().FindInChildren<NotificationDotSprite>()->GetObject().Get<Image>().IsEnabled();
}

using MenuScreensTest = MenuTest;

TEST_F(MenuScreensTest, UntilTheMenuStartsOnlyTheTownsScreenIsDrawn) {
  // The menu's scene is drawn, under the splash, for a few frames before its start point puts the screens in their
  // places; whatever is drawn then has its pictures brought in.
  Launch();
  for (int frame = 0; !Scenes::IsLoaded("MainMenu") && frame < 1200; ++frame) driver->Frame();
  const auto drawn = [](std::string_view screen) {
    return Scenes::Find("MainMenu")->Root().FindChild(screen)->Get<CanvasGroup>().Alpha() > 0;
  };
  EXPECT_TRUE(drawn("GameWorld"));
  for (const char* screen : {"Store", "Collectibles", "Awards", "Settings"}) EXPECT_FALSE(drawn(screen)) << screen;

  LaunchPastSplash();
  for (const char* screen : {"GameWorld", "Store", "Collectibles", "Awards", "Settings"}) {
    EXPECT_TRUE(drawn(screen)) << screen;
  }
}

TEST_F(MenuScreensTest, ScreensSlideInTheirOrderAndStayOutOfAResizedWindow) {
  LaunchPastSplash();
  EXPECT_THAT(Offsets(), ElementsAre(1, 1, 0, 1, 1));

  MenuScreenManager::Transition(MenuScreen::Store);
  Wait(0.2);
  EXPECT_THAT(Offsets(), ElementsAre(testing::Lt(0), 1, testing::Gt(0), 1, 1));
  Shot("menu_sliding");

  MenuScreenManager::Transition(MenuScreen::Settings);
  Wait(1);
  EXPECT_THAT(Offsets(), ElementsAre(-1, 1, 1, 1, 0));
  EXPECT_THAT(Texts(), Contains(StartsWith("Version")));
  Set("coins", Get("coins").get<int>() + 25);
  Wait(0.4);
  EXPECT_THAT(Texts(), Contains("+25"));
  Shot("menu_settings");

  MenuScreenManager::Transition(MenuScreen::GameWorld);
  Wait(1);
  EXPECT_THAT(Texts(), Not(Contains(StartsWith("Version"))));
  Screen::SetSize({720, 960});
  CanvasSystem::ForceUpdate();
  Wait(0.05);
  EXPECT_THAT(Offsets(), ElementsAre(-1, 1, 0, 1, 1));
}

TEST_F(MenuScreensTest, AScreenAtRestAsideIsNotDrawnAndNothingOfItWouldShow) {
  LaunchPastSplash();
  const std::array<const MainMenuScreen*, 4> panels{&References::StoreScreen(), &References::CollectablesScreen(),
                                                    &References::AwardScreen(), &References::SettingsScreen()};
  const auto canvasOf = [](const MainMenuScreen* screen) -> Canvas& { return screen->GetObject().Get<Canvas>(); };
  const auto drawn = [&](const MainMenuScreen* screen) {
    const Canvas& canvas = canvasOf(screen);
    return canvas.IsSeenBy(*canvas.GetCamera());
  };
  for (const MainMenuScreen* panel : panels) EXPECT_FALSE(drawn(panel));

  // Drawn all the same, they would change no pixel.
  driver->Capture();
  for (const MainMenuScreen* panel : panels) canvasOf(panel).SetContentArea(nullptr);
  const Bitmap all = driver->Capture();
  for (const MainMenuScreen* panel : panels) {
    canvasOf(panel).SetContentArea(&panel->GetObject().FindChild("Slider")->Get<UIRect>());
  }
  const Bitmap shown = driver->Capture();
  EXPECT_EQ(all.size, shown.size);
  EXPECT_TRUE(all.pixels == shown.pixels);

  MenuScreenManager::Transition(MenuScreen::Store);
  Wait(0.2);
  EXPECT_TRUE(drawn(panels[0]));
  EXPECT_FALSE(drawn(panels[1]));
  Wait(1);
  MenuScreenManager::Transition(MenuScreen::Settings);
  Wait(1);
  EXPECT_THAT((std::array{drawn(panels[0]), drawn(panels[1]), drawn(panels[2]), drawn(panels[3])}),
              ElementsAre(false, false, false, true));
}

TEST_F(MenuScreensTest, TheCollectionAndTheAwardsOpenFromTheirTabsOnceTheyAreUnlocked) {
  LaunchAt(1);
  EXPECT_FALSE(Tab("Collection").IsUnlocked() || Tab("Awards").IsUnlocked());
  // Each locked tab tells when it opens, in a bubble that stays on the screen, at either end of the row too.
  for (const auto& [tab, text] : {std::pair{"Store", "Unlocked - Level 3"},
                                  {"Collection", "Unlocked - Level 6"},
                                  {"Awards", "Unlocked - Level 11"}}) {
    Click(fmt::format("BottomMenu/{}", tab));
    Wait(0.5);
    EXPECT_THAT(Texts(), Contains(text));
    EXPECT_TRUE(BubbleOnScreen()) << tab;
    EXPECT_EQ(MenuScreenManager::CurrentScreen(), MenuScreen::GameWorld);
    Shot(fmt::format("menu_{}_locked", tab));
  }

  // The pack that unlocks the collection is won: its tab opens, and its dot tells of a new theme.
  Set("packIndex", 5);
  EXPECT_TRUE(Tab("Collection").IsUnlocked());
  EXPECT_FALSE(DotShown("Collection"));
  ThemeUnlocks().colorThemeUnlocked.Set(3, true);
  ThemeUnlocks().newColorThemeUnlocked.Set(3, true);
  EXPECT_TRUE(DotShown("Collection"));
  Wait(1);
  Shot("menu_collection_dot");
  Click("BottomMenu/Collection");
  Wait(0.15);
  EXPECT_THAT(Offsets(), ElementsAre(1, testing::Lt(0), testing::Gt(0), 1, 1));
  Wait(1);
  EXPECT_EQ(MenuScreenManager::CurrentScreen(), MenuScreen::Collectibles);
  EXPECT_THAT(Offsets(), ElementsAre(1, 0, 1, 1, 1));
  EXPECT_THAT(Texts(), testing::IsSupersetOf({"Collection", "Themes", "Gift boxes"}));
  Shot("menu_collection");

  Set("packIndex", 10);
  Click("BottomMenu/Awards");
  Wait(0.15);
  EXPECT_THAT(Offsets(), ElementsAre(1, testing::Lt(0), 1, testing::Gt(0), 1));
  Shot("menu_collection_to_awards");
  Wait(1);
  EXPECT_EQ(MenuScreenManager::CurrentScreen(), MenuScreen::Awards);
  EXPECT_THAT(Offsets(), ElementsAre(1, -1, 1, 0, 1));
  EXPECT_THAT(Texts(), testing::IsSupersetOf({"Awards", "Track Layer"}));
  // What was new has been seen.
  EXPECT_FALSE(DotShown("Collection"));
  Shot("menu_awards");

  Click("BottomMenu/Town");
  Wait(1);
  EXPECT_THAT(Offsets(), ElementsAre(1, -1, 0, 1, 1));
}

}  // namespace
}  // namespace tavrin
