#include "engine/render/screen.h"
#include "menu/scene/main_menu_start_point.h"
#include "menu/settings/settings_screen.h"
#include "menu/store/store_screen.h"
#include "menu/town_hud/gameplay_screen.h"
#include "state/application/game_state_manager.h"
#include "support/game_test.h"

namespace tavrin {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::Not;
using testing::StartsWith;
using References = MainMenuReferenceManager;

/// How far the store, the town and the settings are from being on view, in screen widths.
std::array<float, 3> Offsets() {
  const auto offsetOf = [](const MainMenuScreen& screen) {
    const UIRect& slider = screen.GetObject().FindChild("Slider")->Get<UIRect>();
    return slider.AnchoredPosition().x / slider.Width();
  };
  return {offsetOf(References::StoreScreen()), offsetOf(References::GameplayScreen()),
          offsetOf(References::SettingsScreen())};
}

using MenuScreensTest = GameTest;

TEST_F(MenuScreensTest, ScreensSlideInTheirOrderAndStayOutOfAResizedWindow) {
  LaunchPastSplash();
  EXPECT_THAT(Offsets(), ElementsAre(1, 0, 1));

  MenuScreenManager::Transition(MenuScreen::Store);
  Wait(0.2);
  EXPECT_THAT(Offsets(), ElementsAre(testing::Lt(0), testing::Gt(0), 1));
  Shot("menu_sliding");

  MenuScreenManager::Transition(MenuScreen::Settings);
  Wait(1);
  EXPECT_THAT(Offsets(), ElementsAre(-1, 1, 0));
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
  EXPECT_THAT(Offsets(), ElementsAre(-1, 0, 1));
}

}  // namespace
}  // namespace tavrin
