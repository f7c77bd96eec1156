/*
 * Tests milestones, timed challenges, the spin wheels and the gift roulette, each built from its
 * template or panel function and driven by clicks and signals. Panels go into an awards screen
 * that the fixture makes, popups into the menu's popup layer. A test calls Init before it uses a
 * panel or popup and ResetObject when it has finished. As no menu moves to these screens,
 * transitions are passed to the panels by hand.
 */
#include "core/signals/application_signals.h"
#include "engine/canvas/button.h"
#include "menu/dots/notification_dot_ids.h"
#include "menu/milestones/milestones_ui.h"
#include "menu/popup_canvas/popups_screen_ui.h"
#include "menu/scene/main_menu_start_point.h"
#include "menu/screens/main_menu_screen.h"
#include "menu/screens/menu_header.h"
#include "menu/spin_wheel/spin_wheel_popup.h"
#include "menu/timed_challenges/timed_challenges_ui.h"
#include "state/milestones/milestone_catalogue.h"
#include "state/progress/timed_challenges_manager.h"
#include "state/progress/xp_manager.h"
#include "support/menu_test.h"
#include "town/roulette/gift_popup.h"
#include "town/roulette/roulette_signals.h"
#include "ui/kit/kit.h"
#include "ui/localization/keys.h"

namespace tavrin {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using References = MainMenuReferenceManager;

/// These screens are not in the menu yet, so each test puts up a screen of its own for them.
class RewardScreensTest : public MenuTest {
 protected:
  /// A screen of the awards' kind over the town, with a column for the panels.
  Object& AwardsScreen() {
    PanelParts parts = AddPanelParts(References::Camera().GetObject(), References::Camera().Cam(), MenuScreen::Awards,
                                     Keys::Milestones_Title);
    // The header is initialised here because no start point does it for a screen made by a test.
    parts.menuHeader->Init();
    // Shown, as the menu shows the screen that it starts.
    parts.screen.mainGroup->SetAlpha(1);
    // Kept for tests that need the header's coin display; it is null until this method has run.
    header = parts.menuHeader;
    return kit::Column({}, 24, Anchor::Top).Stretched({.top = 40}).AddTo(*parts.uiParent);
  }
  /// Where popups of their own go.
  static Object& PopupLayer() { return References::PopupScreen().GetObject(); }

  /// The full name of the only button whose name ends so.
  std::string Button(const std::string& ending) const {
    // Takes the first match in the driver's list, so an ending has to be specific enough. With no
    // match the result is empty, which tests also use to show that a button is not offered.
    for (const auto& place : driver->Buttons()) {
      if (place.name.ends_with(ending)) return place.name;
    }
    return {};
  }
  void ClickEnding(const std::string& ending) {
    // Waits for the button first, so a click may follow directly on something that is still
    // bringing it up.
    Await(ending, [&] { return !Button(ending).empty(); });
    Do("click " + Button(ending));
  }

  static std::vector<std::string> Order(const MilestonesUI& panel) {
    std::vector<std::string> names;
    // Starts at 1 because the first child is not one of the milestone boxes.
    for (int i = 1; i < panel.GetObject().ChildCount(); ++i) names.push_back(panel.GetObject().Child(i).Name());
    return names;
  }

  MenuHeader* header = nullptr;
};

TEST_F(RewardScreensTest, MilestonesShowTheirProgressPayWhenFinishedAndSortOnTheAwardsScreen) {
  LaunchAt(6);
  std::vector<IntRewardMilestone*> milestones;
  for (const auto& milestone : Milestones().Milestones()) milestones.push_back(milestone.get());
  MilestonesUI& panel = AddMilestonesPanel(AwardsScreen(), milestones);
  panel.Init();
  // No condition unlocks the panel yet; an owner that shows it activates it.
  EXPECT_FALSE(panel.IsUnlocked());
  EXPECT_FALSE(panel.GetObject().IsActiveSelf());
  panel.GetObject().SetActive(true);
  Wait(0.5);
  Shot("milestones");

  // The finished milestone leads, at 6 of 5. The unfinished ones follow.
  EXPECT_THAT(Order(panel), ElementsAre("FirstTimetable", "BranchLine", "SeniorStaff", "MainLine", "AskingTheWay"));
  EXPECT_THAT(Texts(), testing::IsSupersetOf({"First Timetable", "6/5", "6/20", "1/5", "50"}));
  EXPECT_TRUE(NotificationTriggerFactory::Get(NotificationDotIDs::Milestone("FirstTimetable")).Triggered());

  const int coins = Get("coins");
  // This one is not finished, so its click must pay nothing: the total below rises by 50, the
  // prize of the other alone.
  ClickEnding("/BranchLine");
  ClickEnding("/FirstTimetable");
  Wait(0.5);
  EXPECT_EQ(Get("coins"), coins + 50);
  EXPECT_EQ(milestones[0]->Status(), MilestoneStatus::Claimed);
  EXPECT_FALSE(NotificationTriggerFactory::Get(NotificationDotIDs::Milestone("FirstTimetable")).Triggered());
  // A second click on a claimed milestone must not pay again.
  ClickEnding("/FirstTimetable");
  Wait(0.2);
  EXPECT_EQ(Get("coins"), coins + 50);
  Shot("milestones_claimed");

  // A change of progress waits for the awards screen to be sorted in.
  Set("totalHintsUsed", 9);
  EXPECT_EQ(Order(panel).front(), "FirstTimetable");
  // A move to another screen leaves the order as it was. Arriving at the awards sorts the boxes,
  // and the claimed milestone drops from first to last.
  panel.SortMilestoneBoxesIfMarked(MenuScreen::GameWorld, MenuScreen::Store);
  EXPECT_EQ(Order(panel).front(), "FirstTimetable");
  panel.SortMilestoneBoxesIfMarked(MenuScreen::GameWorld, MenuScreen::Awards);
  EXPECT_THAT(Order(panel), ElementsAre("AskingTheWay", "BranchLine", "SeniorStaff", "MainLine", "FirstTimetable"));
  panel.ResetObject();
  Set("packIndex", 30);
  // After the reset the milestones no longer follow progress, so even pack 30 leaves this one
  // unfinished.
  EXPECT_EQ(milestones[1]->Status(), MilestoneStatus::Unfinished);
}

TEST_F(RewardScreensTest, AMilestoneWhosePrizeCannotBePaidStaysUnclaimedAndAnEmptyPanelIsHarmless) {
  // Asks for a count of at least 1 and offers a reward of a kind that claiming does not handle.
  // With the count at 1 it is finished from the start, so a click goes straight to the claim.
  struct HeartMilestone final : IntRewardMilestone {
    HeartMilestone(IntGameSetting& count)
        : IntRewardMilestone({"Hearts", "Milestone.MainLine.Title", "Milestone.MainLine.Subtitle"},
                             std::make_unique<IntGreaterEqualMilestoneCheck>(count, 1)) {}
    std::string_view TypeName() const override { return "HeartMilestone"; }
    const IntGameReward& Reward() const override { return reward; }
    IntGameReward reward{3};
  };
  LaunchAt(2);
  IntGameSetting count{1};
  HeartMilestone milestone(count);
  MilestonesUI& panel = AddMilestonesPanel(AwardsScreen(), {&milestone});
  panel.Init();
  panel.GetObject().SetActive(true);
  ClickEnding("/Hearts");
  EXPECT_THAT(Console::TakeErrors(), ElementsAre(HasSubstr("NotImplemented how to reward for milestone of type = "
                                                           "HeartMilestone")));
  // The failed claim leaves it finished, not claimed, so the prize is not lost without being paid.
  EXPECT_EQ(milestone.Status(), MilestoneStatus::Finished);
  panel.ResetObject();

  MilestonesUI& empty = AddMilestonesPanel(AwardsScreen(), {});
  empty.Init();
  empty.SortMilestoneBoxes();
  empty.ResetObject();
}

TEST_F(RewardScreensTest, ChallengesUnlockByPlayerLevelAndShowACompletionOnTheAwardsScreen) {
  LaunchAt(4);
  XPManager::SetPlayerLevel(4);
  Object& screen = AwardsScreen();
  TimedChallengesUI& panel = AddTimedChallengesPanel(screen);
  auto& effect = panel.GetObject().Add<TimedChallengeRewardEffect>(header->CoinDisplay());
  panel.Init();
  // Comes after the panel's Init and is handed the panel's buttons. The resets at the end run the
  // other way round, the effect before the panel.
  effect.Init(panel.Buttons());
  Wait(0.5);
  Shot("timed_challenges");

  // Stops the test here if the count is wrong, since buttons are reached by index further on.
  ASSERT_EQ(panel.Buttons().size(), 12u);
  std::vector<bool> unlocked;
  for (const TimedChallengeButton* button : panel.Buttons()) unlocked.push_back(button->IsUnlocked());
  EXPECT_THAT(unlocked, ElementsAre(true, true, true, true, true, true, false, false, false, false, false, false));
  EXPECT_THAT(Texts(), testing::IsSupersetOf({"Unlocked at level 6", "Unlocked at level 10", "Advanced", "Weekly"}));

  ClickEnding("/DailyExpert");
  Wait(0.2);
  EXPECT_THAT(Console::Errors(), testing::IsEmpty());
  ClickEnding("/WeeklyBeginner");
  Wait(0.1);
  EXPECT_THAT(Console::TakeErrors(), ElementsAre(HasSubstr("NotImplemented")));

  XPManager::SetPlayerLevel(6);
  // The seventh button, the first of those locked at level 4, opens at level 6.
  EXPECT_TRUE(panel.Buttons()[6]->IsUnlocked());

  TimedChallengeButton& beginner = *panel.Buttons()[0];
  TimedChallengesManager::CompletedChallenge(TimedChallengeMode::Daily, ChallengeDifficulty::Beginner);
  // The completion is held back: the button does not update itself until the awards screen comes
  // into view.
  EXPECT_FALSE(beginner.AutoUpdateState());
  EXPECT_TRUE(effect.ChallengeCompletedPending());
  // The menu has no awards screen to go to yet, so the test tells them of the move.
  const auto move = [&](MenuScreen from, MenuScreen to) {
    // Buttons hear of the move before the effect does.
    for (TimedChallengeButton* button : panel.Buttons()) button->OnTransition(from, to);
    effect.OnTransition(from, to);
  };
  move(MenuScreen::GameWorld, MenuScreen::Awards);
  EXPECT_TRUE(beginner.AutoUpdateState());
  // Arriving lets the button update at once, while the effect still has the completion pending.
  EXPECT_TRUE(effect.ChallengeCompletedPending());

  const auto dot = [] {
    return NotificationTriggerFactory::Get(NotificationDotIDs::TimeChallenges(ChallengeDifficulty::Beginner))
        .Triggered();
  };
  EXPECT_TRUE(dot());
  move(MenuScreen::Awards, MenuScreen::GameWorld);
  // The dot stays lit while the awards are on view and goes out when the player leaves them.
  EXPECT_FALSE(dot());
  effect.ResetObject();
  panel.ResetObject();
}

TEST_F(RewardScreensTest, TheWheelLaysOutItsTilesSpinsWholeTurnsAndOffersItsButtonsOnlyOnceItStops) {
  LaunchAt(3);
  constexpr auto kWheel = static_cast<PopupScreen>(1200);
  for (const auto& recipe : {CoinWheelPopupTemplate(kWheel), GemWheelPopupTemplate(kWheel)}) {
    SpinWheelPopup& popup = recipe.Instantiate(&PopupLayer());
    UIRect::Of(popup.GetObject()).SetPlacement(Placement::Stretch());
    popup.Init();
    popup.Show();
    Wait(1);
    Object& tiles = *popup.Parts().wheelItemsParent;
    ASSERT_EQ(tiles.ChildCount(), 6);
    // Six tiles stand 60 degrees apart on a circle of radius 250. The first is at the top; the
    // second is turned by -60 and lies 250 * sin(60°), about 216.5, to the right.
    EXPECT_NEAR(tiles.Child(0).Get<UIRect>().AnchoredPosition().y, 250, 0.01);
    EXPECT_NEAR(tiles.Child(1).Get<UIRect>().AnchoredPosition().x, 250 * std::sin(std::numbers::pi / 3), 0.01);
    EXPECT_NEAR(tiles.Child(1).LocalRotation(), -60, 0.01);
    EXPECT_TRUE(popup.Parts().spinWheel->IsSpinning());
    EXPECT_TRUE(Button("/Collect").empty());
    Shot(recipe.Name() + "_spinning");

    Await("the wheel to stop", [&] { return !Button("/Collect").empty(); });
    // The remainder is taken to the nearest whole turn, so 1440 gives 0 and 359.995 gives -0.005.
    // Both pass, and the wheel has to end upright.
    EXPECT_NEAR(std::remainder(popup.Parts().spinWheel->GetObject().LocalRotation(), 360.0f), 0, 0.01);
    Wait(1);
    Shot(recipe.Name() + "_stopped");
    ClickEnding("/Double");
    EXPECT_TRUE(popup.DoubleReward());
    ClickEnding("/Collect");
    EXPECT_FALSE(popup.Showing());
    Wait(1);

    // Shown again it starts afresh, with no tiles left over from before.
    popup.Show();
    // The doubling chosen in the last round must not carry over to this one.
    EXPECT_FALSE(popup.DoubleReward());
    EXPECT_EQ(tiles.ChildCount(), 6);
    popup.Hide();
    popup.ResetObject();
    // Hiding alone does not show that the tiles are gone; the reset has to remove them.
    EXPECT_EQ(tiles.ChildCount(), 0);
    Wait(1);
  }
}

TEST_F(RewardScreensTest, TheRouletteStopsWithAGiftOnTheMarkerAndCanSpinAgainOrHandItOver) {
  LaunchAt(3);
  GiftPopupUI& roulette = GiftPopupTemplate().Instantiate(&PopupLayer());
  roulette.Init();
  int hidden = 0;
  // Counts how often the gift screen asks to be hidden; by the end it must be exactly once, in
  // spite of the reroll.
  Signal::Get<HideGiftScreen>().AddListener([&] { ++hidden; });
  Signal::Get<ShowGiftPopupSignal>().Dispatch();
  Wait(1);
  GiftSystem& system = roulette.System();
  EXPECT_EQ(system.State(), GiftUIState::Scrolling);
  EXPECT_GE(system.Items().size(), 5u);
  EXPECT_TRUE(Button("/Done").empty());
  Shot("roulette_rolling");

  ClickEnding("/Stop");
  EXPECT_EQ(system.State(), GiftUIState::Stopping);
  // Stopping is a state of its own: the reel runs out before a gift is settled, so the test has to
  // wait here.
  Await("the reel to settle", [&] { return system.State() == GiftUIState::Stopped; }, 60);
  ASSERT_NE(system.SelectedGift(), nullptr);
  // It settles with a gift on the marker, in the middle of the reel, and that is the gift.
  const auto onMarker = std::ranges::find_if(system.Items(), [](const BaseGiftItemUI* item) {
    // The marker is at x = 0, and an item within 2 units of it counts as being on it.
    return std::abs(item->GetObject().Get<UIRect>().AnchoredPosition().x) < 2;
  });
  // Ends the test if no item is there, as the next line dereferences the iterator.
  ASSERT_NE(onMarker, system.Items().end());
  EXPECT_EQ((*onMarker)->Gift(), system.SelectedGift());
  Wait(1);
  Shot("roulette_stopped");

  ClickEnding("/Reroll");
  EXPECT_EQ(system.State(), GiftUIState::Scrolling);
  // Spinning again gives up the gift that was drawn, so none is selected until the reel stops
  // anew.
  EXPECT_EQ(system.SelectedGift(), nullptr);
  ClickEnding("/Stop");
  Await("the reel to settle", [&] { return system.State() == GiftUIState::Stopped; }, 60);
  ClickEnding("/Done");
  EXPECT_EQ(hidden, 1);
  Wait(1);
  EXPECT_FALSE(roulette.IsShown());
  EXPECT_TRUE(system.Items().empty());
  roulette.ResetObject();
}

TEST_F(RewardScreensTest, ARouletteWithNothingDrawnStopsAtOnceAndGivesNothing) {
  LaunchAt(3);
  // An empty pack leaves the reel with no gift to draw.
  GiftPopupUI& roulette = GiftPopupTemplate(GiftsPack({})).Instantiate(&PopupLayer());
  roulette.Init();
  Signal::Get<ShowGiftPopupSignal>().Dispatch();
  Wait(1);
  ClickEnding("/Stop");
  // Read right after the click, without waiting: with no gift to bring to the marker, the state
  // goes straight to stopped. Done must still finish the popup, so the player is not stuck in it.
  EXPECT_EQ(roulette.System().State(), GiftUIState::Stopped);
  ClickEnding("/Done");
  EXPECT_EQ(roulette.System().State(), GiftUIState::Finished);
  Wait(1);
  roulette.ResetObject();
}

}  // namespace
}  // namespace tavrin
