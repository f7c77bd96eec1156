/*
 * Walks through the town, the menu screens, a set of popups and an advert, and expects no text
 * that is too faint against its background. Each stop follows the same order: show it, wait for it
 * to settle, then measure.
 */
#include "support/contrast.h"
#include "core/popups/popup_screen.h"
#include "services/ads/ads_manager.h"
#include "support/menu_test.h"

namespace tavrin {
namespace {

using testing::IsEmpty;

class ContrastTest : public MenuTest {
 protected:
  // Hands over a way to capture the screen rather than a finished picture. The canvas name is
  // empty for whole screens and "Popups" for popups.
  std::vector<std::string> Faint(std::string_view canvas = {}) {
    return FaintTexts([this] { return driver->Capture(); }, canvas);
  }
};

TEST_F(ContrastTest, EveryPlainTextStandsOutThreeToOneFromWhatLiesBehindIt) {
  LaunchAt(12);
  Signal::Get<HideAllPopupSignal>().Dispatch();
  Wait(1.5);
  EXPECT_THAT(Faint(), IsEmpty()) << "town";
  for (const MenuScreen screen :
       {MenuScreen::Store, MenuScreen::Collectibles, MenuScreen::Awards, MenuScreen::Settings}) {
    MenuScreenManager::Transition(screen);
    Wait(1.5);
    // Hides a popup that may be up after the transition, so that the screen itself is measured.
    Signal::Get<HideAllPopupSignal>().Dispatch();
    Wait(1);
    EXPECT_THAT(Faint(), IsEmpty()) << ToString(screen);
  }
  MenuScreenManager::Transition(MenuScreen::GameWorld);
  Wait(1);
  for (const PopupScreen popup :
       {PopupScreen::StarterPack_1, PopupScreen::CoinPackPopup, PopupScreen::IAPSuccess, PopupScreen::EarnMoreStars,
        PopupScreen::OutOfHearts, PopupScreen::RateUs, PopupScreen::LanguageSelector}) {
    Show(popup);
    Wait(2);
    EXPECT_THAT(Faint("Popups"), IsEmpty()) << ToString(popup);
    Signal::Get<HideAllPopupSignal>().Dispatch();
    Wait(1);
  }
  // The advert's countdown runs over a light track as it fills.
  const auto ad = AdsManager::ShowAd(AdPlacement::StoreCoin);
  // The waits add up to the listed times: 1.0, then 1.5 more for 2.5, then 1.5 more for 4.0.
  for (const double at : {1.0, 2.5, 4.0}) {
    Wait(at == 1.0 ? 1.0 : 1.5);
    EXPECT_THAT(Faint(), IsEmpty()) << "advert at " << at << " s";
  }
  Wait(3);
}

}  // namespace
}  // namespace tavrin
