/*
 * Checks the badge list of the awards screen and the two popups that show a badge and raise its
 * level. Tests change progress straight on the badges of the shared database, then look at the
 * order of the buttons, the texts on view and the badge itself. The popups take their badge from
 * one shared selection, which a click on a list button fills and which the last test sets by hand.
 */
#include "menu/awards/award_category.h"
#include "menu/awards/award_popups.h"
#include "menu/awards/award_screen.h"
#include "menu/scene/main_menu_start_point.h"
#include "support/menu_test.h"

namespace tavrin {
namespace {

using testing::Contains;
using testing::ElementsAre;
using References = MainMenuReferenceManager;

/// The menu with the awards screen on view.
class AwardsScreenTest : public MenuTest {
 protected:
  AwardScreen& OpenAwards() {
    LaunchAt(3);
    MenuScreenManager::Transition(MenuScreen::Awards);
    Wait(1);
    return References::AwardScreen();
  }

  // An unknown id throws, which ends the test there with the id as the message.
  static BaseBadge& BadgeOf(std::string_view id) {
    for (const auto& badge : BadgeDatabase::Get().Badges()) {
      if (badge->ID() == id) return *badge;
    }
    throw std::out_of_range(std::string(id));
  }

  // Reads the order from the children of the buttons' parent, since that is the order on view; the
  // objects are named after the badge ids. At least one button must exist, or front() has nothing
  // to return.
  static std::vector<std::string> Order(const AwardCategory& category) {
    std::vector<std::string> ids;
    const Object& parent = *category.Buttons().front()->GetObject().Parent();
    for (int i = 0; i < parent.ChildCount(); ++i) ids.push_back(parent.Child(i).Name());
    return ids;
  }
};

TEST_F(AwardsScreenTest, ListsEveryBadgeTheFurthestFirstAndSortsAgainWhenItOpens) {
  AwardScreen& screen = OpenAwards();
  BadgeOf("hints").AddToProgress(1);
  BadgeOf("builder").AddToProgress(1);
  AwardCategory& category = *screen.GetObject().Find<AwardCategory>();
  // The screen was already open when the progress was added, so the transition is repeated by hand
  // to make the list sort again.
  category.OnTransition(MenuScreen::GameWorld, MenuScreen::Awards);
  Wait(0.5);
  ASSERT_EQ(category.Buttons().size(), BadgeDatabase::Get().Badges().size());
  // A full bar, half of one, and then the rest in their own order.
  EXPECT_THAT(Order(category), ElementsAre("builder", "hints", "levels", "passengers", "flawless", "time", "stars"));
  EXPECT_THAT(Texts(), Contains("Town Maker"));
  Shot("awards_screen");

  screen.ResetObject();
  // Both the listeners and the buttons must go: the badge belongs to the database and not to the
  // screen, so it would keep a listener that was left behind.
  EXPECT_EQ(BadgeOf("levels").OnUpdate.ListenerCount(), 0);
  EXPECT_EQ(category.Buttons().size(), 0u);
}

TEST_F(AwardsScreenTest, ABadgeShowsItsProgressAndAFullOneCanBeLevelledUp) {
  AwardScreen& screen = OpenAwards();
  BaseBadge& levels = BadgeOf("levels");
  levels.level.SetValue(2);
  levels.AddToProgress(35);  // The third level asks for 50.
  Click("Awards/levels");
  AwaitPopup(PopupScreen::AwardInfo);
  Wait(1);
  EXPECT_THAT(Texts(), Contains("35/50"));
  EXPECT_THAT(Texts(), Contains("Level 2"));
  Shot("award_info_in_progress");
  EXPECT_FALSE(CanClick("AwardInfo/Upgrade"));
  Click("AwardInfo/Close");
  Wait(1);

  // 35 and 30 make 65, which is 15 more than the target. The popup shows 50/50, and the upgrade
  // leaves the progress at 0, so the surplus is not carried into the next level.
  levels.AddToProgress(30);
  Click("Awards/levels");
  Wait(1);
  EXPECT_THAT(Texts(), Contains("50/50"));
  Shot("award_info_full");
  Click("AwardInfo/Upgrade");
  AwaitPopup(PopupScreen::AwardLevelup);
  Wait(1.5);
  EXPECT_EQ(levels.Level(), 3);
  EXPECT_EQ(levels.Progress(), 0);
  EXPECT_THAT(Texts(), testing::IsSupersetOf({"2", "3"}));
  Shot("award_levelup");
  Click("AwardLevelup/Continue");
  Wait(1);
  EXPECT_FALSE(IsShowing(PopupScreen::AwardLevelup));
  screen.ResetObject();
}

TEST_F(AwardsScreenTest, ThePopupsRefuseWithoutAFullBarOrABadge) {
  LaunchAt(3);
  // No badge has been selected at this point, so both popups must decline to open.
  Show(PopupScreen::AwardInfo);
  Show(PopupScreen::AwardLevelup);
  Wait(0.5);
  EXPECT_FALSE(IsShowing(PopupScreen::AwardInfo) || IsShowing(PopupScreen::AwardLevelup));

  // A badge whose target is 0 shows an empty bar beside the upgrade, which does nothing.
  struct Unreachable final : IBadge {
    int Level() const override { return 1; }
    float Progress() const override { return 0; }
    // Progress 0 is not less than target 0, so a bare comparison of the two would take this bar
    // for a full one. The counter in LevelUp shows whether the click got through.
    float Target() const override { return 0; }
    const std::string& Title() const override { return title; }
    const std::string& Description() const override { return title; }
    Sprite Icon() const override { return "ui/award/time"; }
    void Init() override {}
    void LevelUp() override { ++levelUps; }
    std::string title = "Award.Time.Title";
    int levelUps = 0;
  } badge;
  Awards().selectedBadge.SetValue(&badge);
  Show(PopupScreen::AwardInfo);
  Wait(1);
  EXPECT_THAT(Texts(), Contains("0/0"));
  Do("click AwardInfo/Upgrade");
  Wait(0.5);
  EXPECT_EQ(badge.levelUps, 0);
  EXPECT_TRUE(IsShowing(PopupScreen::AwardInfo));
  Hide(PopupScreen::AwardInfo);
  Wait(1);
  // The badge lives on this test's stack, so the shared selection must let go of it before the
  // test returns. The popup that shows it is hidden first.
  Awards().selectedBadge.SetValue(nullptr);
}

}  // namespace
}  // namespace tavrin
