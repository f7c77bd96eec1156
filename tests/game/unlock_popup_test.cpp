/*
 * Shows one popup, fed from a list of announcements, at several pack indices and checks its texts,
 * buttons and exit area. The list is searched by level when the popup is shown, so the test
 * changes packIndex between showings. One instance is used throughout, which reveals anything left
 * over from an earlier showing.
 */
#include "menu/popups/unlock/unlock_popup.h"
#include "engine/canvas/button.h"
#include "support/menu_test.h"
#include "ui/localization/keys.h"

namespace tavrin {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

using UnlockPopupTest = MenuTest;

TEST_F(UnlockPopupTest, ShowsTheFirstAnnouncementForThePackAndItsButtonsOnlyOnce) {
  const Template<BaseUnlockPopupButton> toStore =
      TransitionButtonTemplate(Keys::MainMenu_BottomMenu_StoreTab, {.transitionTo = MenuScreen::Store});
  // Two entries share level 3 to prove that the first one wins. The third has no buttons and no
  // tap to exit, so it must undo what the first one set up.
  UnlockPopupDataFilesList data{{{.playerLevel = 3,
                                  .icon = "ui/icon/store",
                                  .title = "The store is open",
                                  .subtitle = "Coins buy hints there.",
                                  .buttons = {toStore}},
                                 {.playerLevel = 3, .title = "Never shown"},
                                 {.playerLevel = 5, .title = "Stay a while", .tapToExitEnabled = false}}};
  EXPECT_TRUE(data.HasDataFor(5));
  EXPECT_FALSE(data.HasDataFor(4));

  LaunchAt(3);
  Object& canvas = *Scenes::Find("MainMenu")->Root().FindChild("Popups");
  // Under an identity whose own popup has not been made.
  auto& popup = UnlockPopupUITemplate(PopupScreen::StarterPack_1, data).Instantiate(&canvas);
  popup.Init();
  popup.Show();
  // The repeated call must not add the store button a second time; the count below has to stay at
  // one.
  popup.Show();
  Wait(1);
  EXPECT_THAT(Texts(), Contains("The store is open"));
  EXPECT_THAT(Texts(), Not(Contains("Never shown")));
  ASSERT_EQ(popup.Buttons().size(), 1u);
  Shot("unlock_popup");

  // A button closes the popup, and then going on is not part of the game yet.
  const UIRect& go = popup.Buttons().front()->GetObject().Get<UIRect>();
  Tap(driver->PixelOf(go.ScreenCenter()));
  EXPECT_FALSE(popup.Showing());
  // Takes the expected error out of the console while checking it.
  EXPECT_THAT(Console::TakeErrors(), ElementsAre(HasSubstr("not implemented")));
  Wait(1);

  Set("packIndex", 5);
  popup.Show();
  Wait(1);
  EXPECT_THAT(Texts(), Contains("Stay a while"));
  EXPECT_TRUE(popup.Buttons().empty());
  // Being invisible is not enough: a group that still blocked raycasts would swallow taps, so all
  // three settings have to be off.
  const CanvasGroup& tapToExit = popup.GetObject().FindChild("TapToExit")->Get<CanvasGroup>();
  EXPECT_EQ(tapToExit.Alpha(), 0);
  EXPECT_FALSE(tapToExit.BlocksRaycasts() || tapToExit.IsInteractable());

  // A pack without an announcement keeps the last one's words.
  Set("packIndex", 6);
  popup.Hide();
  Wait(1);
  popup.Show();
  Wait(1);
  EXPECT_THAT(Texts(), Contains("Stay a while"));
  popup.Hide();
  Wait(1);
  popup.ResetObject();
}

}  // namespace
}  // namespace tavrin
