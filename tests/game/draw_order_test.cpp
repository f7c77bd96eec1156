/*
 * Visits the town at several packs, then menu screens and popups, and expects no sparkle drawn
 * over a text. Transitions and popups get time to settle before the check, since it looks at what
 * is on screen at that moment.
 */
#include "support/draw_order.h"
#include "core/popups/popup_screen.h"
#include "support/menu_test.h"

namespace tavrin {
namespace {

using testing::IsEmpty;

class DrawOrderTest : public MenuTest {};

TEST_F(DrawOrderTest, NoSparkleIsDrawnOverTheWordsThatItSitsBy) {
  // Packs of each kind give the town's play button its sparkles or its tag.
  for (const int pack : {3, 7, 12, 16}) {
    // Starts the game anew for each pack, as the button's look depends on the progress it is
    // launched with.
    LaunchAt(pack);
    Signal::Get<HideAllPopupSignal>().Dispatch();
    Wait(1.5);
    EXPECT_THAT(SparklesOverTexts(), IsEmpty()) << "town at pack " << pack;
  }
  for (const MenuScreen screen : {MenuScreen::Store, MenuScreen::Collectibles, MenuScreen::Awards}) {
    MenuScreenManager::Transition(screen);
    Wait(1.5);
    EXPECT_THAT(SparklesOverTexts(), IsEmpty()) << ToString(screen);
  }
  MenuScreenManager::Transition(MenuScreen::GameWorld);
  Wait(1);
  for (const PopupScreen popup : {PopupScreen::StarterPack_1, PopupScreen::CoinPackPopup, PopupScreen::IAPSuccess,
                                  PopupScreen::EarnMoreStars, PopupScreen::OutOfHint, PopupScreen::AreaGiftPopup}) {
    Show(popup);
    Wait(2);
    EXPECT_THAT(SparklesOverTexts(), IsEmpty()) << ToString(popup);
    // Closed, with a second to go, before the next popup opens, so a failure belongs to the popup
    // it names.
    Signal::Get<HideAllPopupSignal>().Dispatch();
    Wait(1);
  }
}

}  // namespace
}  // namespace tavrin
