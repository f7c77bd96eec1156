/*
 * Drives the running town scene with swipes, taps, button clicks and signals, then checks scroll
 * positions, texts, sounds, saved values and animator states. The town tests start the game with
 * LaunchInTown, whose numbers are the pack index and the count of finished buildings, and wait for
 * animations before they look at the outcome. The fixture's helpers reach the game's shared
 * objects, so a goal or state changed through them acts on the live scene. The leaderboard test at
 * the end needs no running game and compares a static function with a table.
 */
#include "core/audio/sounds.h"
#include "core/signals/level_signals.h"
#include "engine/animation/animator.h"
#include "engine/canvas/ui_rect.h"
#include "engine/text/text_renderer.h"
#include "engine/time/time.h"
#include "menu/popups/star_bank/leaderboard_popup.h"
#include "menu/popups/town/theme_gift_popup.h"
#include "services/sdk/sdk.h"
#include "support/town_game_test.h"
#include "town/buildings/clock.h"
#include "town/buildings/tap_behaviours.h"
#include "town/layout/town_plan.h"
#include "town/pelko/pelko_animator.h"
#include "town/pelko/pelko_dialog_handler.h"
#include "town/scene/world_audio.h"
#include "town/scene/world_scroller.h"
#include "town/traffic/traffic_item.h"

namespace tavrin {
namespace {

using enum PopupScreen;
using testing::Contains;

class TownTest : public TownGameTest {
 protected:
  static WorldScroller& Scroller() { return GameWorldReferences::WorldScroller(); }
  static Object& World() { return GameWorldReferences::WorldCore().GetObject(); }
  // Scrolling shifts the parent of the areas, so its local x serves as the scroll position. It
  // falls by 4 when the finger swipes by -4.
  static float ScrollX() { return World().FindChild("Areas")->LocalPosition().x; }
  static Animator& Pelko() { return *GameWorldReferences::PelkoAnimator().GetObject().FindInChildren<Animator>(); }
  // Returns a reference into the loaded database, so a cost or reward set through it stays changed
  // for the steps that follow. Goal IDs count from zero but the popup's buttons from one:
  // GoalAt(2) belongs to the button Goal3.
  static Goal& GoalAt(int index) {
    return *GameAreaGoalsManager::Database().GameAreas()[0].Goals().Find(GoalID(index));
  }
  static void Enter(GameState state) { Signal::Get<GameStateSignal>().Dispatch(state); }
};

TEST_F(TownTest, ScrollsWithTheFingerCoastsAndStopsAtItsEnds) {
  LaunchInTown(2);
  std::vector<bool> changes;
  Scroller().DragChanged.AddListener([&changes](bool moving) { changes.push_back(moving); });
  const float start = ScrollX();
  // A movement of 0.15 units is too short to count as a drag, so the town stays exactly where it
  // was and the listener hears nothing.
  Swipe(0.15f);
  EXPECT_EQ(ScrollX(), start);
  EXPECT_TRUE(changes.empty());

  // Without the second argument the swipe ends with no momentum: the town moves by the length of
  // the swipe and DragChanged reports one start and one end.
  Swipe(-4);
  driver->Frame();
  EXPECT_NEAR(ScrollX(), start - 4, 0.02);
  EXPECT_EQ(changes, (std::vector{true, false}));

  // A swipe with momentum goes on after the finger lifts. The bound is 7 units below the start: 4
  // from the earlier swipe, 2 from this one and at least 1 of coasting.
  Swipe(-2, true);
  Wait(2);
  EXPECT_LT(ScrollX(), start - 4 - 2 - 1);

  // Fourteen swipes of 4 units cover 56 units before any coasting, enough to run into either
  // limit. At rest there, the scroller must report no movement and Pelko must have stopped
  // rolling.
  for (const float way : {-4.0f, 4.0f}) {
    for (int swipes = 0; swipes < 14; ++swipes) Swipe(way, true);
    Wait(2);
    EXPECT_NEAR(ScrollX(), way < 0 ? Scroller().MinLimit() : Scroller().MaxLimit(), 0.011);
    EXPECT_FALSE(Scroller().IsMoving());
    EXPECT_FALSE(Pelko().GetBool(PelkoAnimator::ANIM_ROLLING));
  }
}

TEST_F(TownTest, SignPostsSellOnlyWhatTheyShowAndOnlyOnce) {
  using enum SignPost::State;
  LaunchInTown(2);
  const int coins = Get("coins");
  Set("stars", 2);
  EXPECT_EQ(SignAt(0).CurrentState(), InsufficientStars);
  ListenToSounds();
  TapSign(0);
  EXPECT_EQ(TimesHeard("town/sign_tap"), 1);
  Click("EarnMoreStars/Close");
  Wait(0.5);

  // Both changes make the goal unaffordable between the tap on the sign and the purchase that
  // follows it, so the price has to be checked again when the delay is over.
  const std::pair<const char*, std::function<void()>> changesDuringTheDelay[] = {
      {"the stars go", [] { Set("stars", 1); }}, {"the cost rises", [] { GoalAt(0).UpdateCost(7); }}};
  for (const auto& [what, change] : changesDuringTheDelay) {
    Set("stars", 50);
    EXPECT_EQ(SignAt(0).CurrentState(), CanBuild);
    EXPECT_EQ(SignAt(1).CurrentState(), Locked);
    TapSign(1);
    // Zero is expected here although a tap was counted earlier, so TimesHeard has to count only
    // what was heard since its previous call.
    EXPECT_EQ(TimesHeard("town/sign_tap"), 0) << "a locked sign does nothing";
    TapSign(0);
    EXPECT_EQ(TimesHeard("town/sign_tap"), 1) << what;
    change();
    // The list of goals opens in place of a purchase, and it has to be closed before the next
    // round can tap the signs again.
    Click("AreaGoalsPopup/Close");
    Wait(0.5);
    EXPECT_EQ(BuiltCount(), 0) << what;
  }
  EXPECT_EQ(SignAt(0).GetObject().FindInChildren<TextRenderer>()->Text(), "7");

  // The second finger lands during the delay of the first. One purchase at the raised cost leaves
  // 50 - 7 = 43 stars; paying twice would leave 36.
  TapSign(0);
  SignAt(0).OnFingerDown({});
  Wait(1);
  AwaitEndOfConstruction();
  EXPECT_EQ(Get("stars"), 43);
  EXPECT_EQ(Get("coins"), coins + 30);
  EXPECT_EQ(SignAt(1).CurrentState(), CanBuild);
  EXPECT_FALSE(IsAnyPopupShowing());
}

TEST_F(TownTest, TheListOfBuildingsMakesWayForTheCallForStars) {
  LaunchInTown(2);
  Set("stars", 1);
  Click("GameWorld/Build");
  Wait(1);
  Click("AreaGoalsPopup/Goal1");
  // The two texts must follow one another: the list has to leave before the call for stars
  // appears, so the popups do not overlap.
  ExpectOneAfterTheOther("Things to build", "Finish missions to earn stars, then come back and build.");
  EXPECT_TRUE(IsShowing(EarnMoreStars));
}

TEST_F(TownTest, AGoalWithoutAGiftOffersNothingToDouble) {
  LaunchInTown(2, 1);
  Set("stars", 50);
  // One building is finished at launch, so the first round builds Goal2 with its gift and the
  // second builds Goal3. The reward taken away is that of GoalAt(2), which is Goal3, and the total
  // comes to 3.
  for (const bool gift : {true, false}) {
    if (!gift) GoalAt(2).reward = {};
    Click("GameWorld/Build");
    Click(fmt::format("AreaGoalsPopup/Goal{}", BuiltCount() + 1));
    AwaitPopup(AreaGoalGiftPopup);
    Shot(gift ? "gift" : "gift_of_nothing");
    EXPECT_EQ(CanClick("AreaGoalGiftPopup/Double"), gift);
    // The matcher is called directly to get a bool, so a single line expects the text with a gift
    // and its absence without one.
    EXPECT_EQ(testing::Matches(Contains("The townsfolk have left you a little thank-you."))(Texts()), gift);
    Click("AreaGoalGiftPopup/Claim");
    AwaitEndOfConstruction();
  }
  EXPECT_EQ(BuiltCount(), 3);
}

TEST_F(TownTest, ResidentsAndPelkoAnswerTapsOnlyInTheMenu) {
  LaunchInTown(2, 1);
  std::vector<SimID> tapped;
  Signal::Get<SimTappedSignal>().AddListener([&tapped](SimID sim) { tapped.push_back(sim); });
  const Vector2 child = BuildingAt(0).GetObject().Position() + Px(120, 40);
  TapTown(child);
  EXPECT_EQ(tapped, std::vector{SimID::Sim_2});

  Wait(4);
  // Six taps, 0.3 seconds apart, climb through the moods because each one raises the tap count. A
  // longer pause between them would let the count fall back, as the 3 seconds after the loop show.
  for (const char* mood : {"Giggle", "Giggle", "Giggle", "Annoyed", "Annoyed", "Dizzy"}) {
    TapTown(kPelkoPlace / kPixelsPerUnit);
    EXPECT_TRUE(Pelko().IsIn(mood)) << mood;
    Wait(0.3);
  }
  Wait(3);
  EXPECT_EQ(Pelko().GetInteger(PelkoAnimator::ANIM_TAP_COUNT), 0);

  // Outside the menu the whole world object is inactive, so the same tap reaches no resident. Both
  // the signal and the journal must still show just the single tap made in the menu.
  Enter(GameState::Playing);
  TapTown(child);
  EXPECT_EQ(tapped.size(), 1u);
  const auto taps = std::ranges::count_if(Sdk().journal.Entries(), [](const auto& entry) {
    return entry.dump().find("SimTap:Area1:Goal1:Sim_2") != std::string::npos;
  });
  EXPECT_EQ(taps, 1);
  EXPECT_FALSE(World().IsActiveSelf());
}

TEST_F(TownTest, PelkoRemarksOnceOnALostPackAndOnEachBuilding) {
  LaunchInTown(6, 2);
  using enum DialogeCategory;
  EXPECT_EQ(PelkoDialogCounter::CalculateDialogCounts(),
            (std::map<DialogeCategory, int>{
                {LevelPackComplete, 153}, {LevelPackFailed, 138}, {PlayerReturning, 50}, {BuildingComplete, 10}}));
  GameWorldReferences::PelkoDialogHandler().DialogData().SetValue({{{LevelPackFailed, 1}, {BuildingComplete, 1}}});
  std::vector<std::string> keys;
  TownEvents().pelkoDialog.AddListener([&keys](const std::string& key) { keys.push_back(key); });

  // The pack is started once but the loop returns to the menu twice. Pelko remarks on the lost
  // pack the first time and stays silent the second.
  Signal::Get<LevelPackStartSignal>().Dispatch({});
  for (const bool first : {true, false}) {
    Enter(GameState::Playing);
    Enter(GameState::InMenu);
    Wait(4);
    EXPECT_EQ(IsShowing(PelkoDialog), first);
  }
  Set("stars", 10);
  Click("GameWorld/Build");
  Click("AreaGoalsPopup/Goal3");
  Click("AreaGoalGiftPopup/Claim");
  AwaitPopup(PelkoDialog);
  // The number of the remark on a lost pack is left open, but the one on a building is fixed: two
  // are finished at launch, so Goal3 is the third.
  EXPECT_THAT(keys, testing::ElementsAre(testing::StartsWith("PelkoDailog.LevelPackFailed."),
                                         "PelkoDailog.BuildingComplete.3"));
  TapTown({0, 4});
  EXPECT_FALSE(IsShowing(PelkoDialog));
}

TEST_F(TownTest, ASlowFadeOfTheEffectsDoesNotOutlastANewerOne) {
  LaunchInTown(2);
  Wait(1);
  auto& fader = World().Add<WorldSoundFader>({.fadeInDuration = 0.2f, .fadeOutDuration = 2});
  // This starts the slow fade of 2 seconds. The return to the menu after 0.3 seconds starts one of
  // 0.2, which is over long before the first would be. Waiting 3 seconds passes both ends, so a
  // first fade still running would show in the final volume.
  fader.GameStateChanged(GameState::Playing);
  Wait(0.3);
  fader.GameStateChanged(GameState::InMenu);
  Wait(3);
  EXPECT_EQ(AudioMixer::GetFloat(mixer::kWorldEffectsVolume), 0);
}

TEST_F(TownTest, TheThemeGiftPopupEquipsWhatTheBoxGave) {
  LaunchInTown(2);
  Object& canvas = *Scenes::Find("MainMenu")->Root().FindChild("Popups");
  // Under an identity whose own popup has not been made.
  PopupBase& popup = Popups::GiftPopup::GiftPopupUITemplate(AwardInfo).Instantiate(&canvas);
  popup.Init();
  for (const GiftBox& box : GiftBoxManager::Boxes()) {
    ASSERT_TRUE(GiftBoxManager::OpenBox(box));
    // The popup is told nothing about the box: it has to find the last unlocked gift when it is
    // shown, which is why opening comes first and a single popup can serve every box.
    const auto [type, index] = GiftBoxManager::LastUnlockedGift();
    const bool isPattern = type == GiftType::RibbonPattern;
    popup.Show();
    Wait(0.8);
    Shot(fmt::format("theme_gift_{}", type));
    EXPECT_THAT(Texts(), Contains(testing::EndsWith(isPattern ? "pattern" : "color")));
    Tap(driver->PixelOf(popup.GetObject().FindChild("Equip")->Get<UIRect>().ScreenCenter()));
    EXPECT_EQ(Get(isPattern ? "patternTheme" : "colorTheme"), index);
    EXPECT_FALSE(popup.Showing());
  }
}

TEST_F(TownTest, TheClockTowerShowsTheLocalTime) {
  LaunchInTown(2, 7);
  // The tests begin at noon, so this makes it 15:40.
  driver->Skip(static_cast<double>((3 * 60 + 40) * 60 - Time::LocalOffset().count()));
  // Buildings count from zero, so 6 is the seventh, the last of those finished at launch.
  SwipeTo(6);
  EXPECT_FLOAT_EQ(World().FindChild("hour_hand")->LocalRotation(), -110);
  EXPECT_FLOAT_EQ(World().FindChild("minute_hand")->LocalRotation(), -240);
}

TEST_F(TownTest, TheMissionButtonFollowsThePackIndex) {
  LaunchInTown(2);
  // The label is one more than the pack index, so 2 reads as Mission 3. It must also follow a
  // later change of the saved value without the menu being reopened.
  EXPECT_THAT(Texts(), Contains("Mission 3"));
  Set("packIndex", 6);
  Wait(0.1);
  EXPECT_THAT(Texts(), Contains("Mission 7"));
  EXPECT_THAT(Texts(), testing::Not(Contains("Mission 3")));
}

TEST_F(TownTest, TrafficComesAtEveryCountAndDoesNotPileUp) {
  LaunchInTown(2);
  const auto travellers = [] {
    int count = 0;
    World().ForEachInChildren<TrafficItem>([&count](TrafficItem&) { ++count; });
    return count;
  };
  for (int built = 0; built <= 10; ++built) {
    // Completes the goal straight in the save, with no popup or construction. When built is 3,
    // GoalID(2) is the one added.
    if (built > 0) TownProgress().areaSave.GoalCompleted(GoalID(built - 1));
    // Longer than any trip but a balloon's.
    Time::SetScale(20);
    Wait(2.5);
    // The lower bound grows with the town through integer division: with 7 buildings there must be
    // more than 3 travellers. The upper bound stays the same, so travellers that were not removed
    // would add up from round to round and break it.
    EXPECT_THAT(travellers(), testing::AllOf(testing::Gt(built / 2), testing::Lt(40))) << built;
  }
}

TEST_F(TownTest, MovesOnToASecondAreaAndFillsInTheFirstAfterARestart) {
  // Makes a second area by copying the first under a new id, which must match its key in the
  // layout. The databases are replaced after the launch but before the tap that leads into the
  // town, and the areas come first because the plan is built from them.
  const auto launchWithTwoAreas = [this] {
    Launch();
    nlohmann::json town = LoadTuning("town").Raw();
    town["areas"].push_back(town["areas"][0]);
    town["areas"][1]["id"] = "Area2";
    nlohmann::json layout = LoadTuning("town_layout").Raw();
    layout["areas"]["Area2"] = layout["areas"]["Area1"];
    tavrin::Run::Provide<TownPlan>(JsonField(layout, "layout"),
                                   tavrin::Run::Provide<GameAreasDatabase>(JsonField(town, "town")));
    Click("Canvas/Tap");
    Wait(1.5);
  };
  // Each area must begin where the one before it ends. Adding 100 to both sides keeps the values
  // away from zero, where the relative tolerance of EXPECT_FLOAT_EQ would shrink to almost
  // nothing. The ASSERT leaves only this lambda, not the test.
  const auto expectOneStrip = [] {
    ASSERT_EQ(Areas().size(), 5u);
    for (std::size_t i = 1; i < Areas().size(); ++i) {
      EXPECT_FLOAT_EQ(Areas()[i]->Transform().LocalPosition().x + 100,
                      Areas()[i - 1]->Transform().LocalPosition().x + Areas()[i - 1]->Width() + 100);
    }
  };
  LaunchInTown(2, 9);
  Set("stars", 26);
  launchWithTwoAreas();
  for (const char* button : {"GameWorld/Build", "AreaGoalsPopup/Goal10", "AreaGoalGiftPopup/Claim"}) Click(button);
  Click("AreaGiftPopup/Claim");
  // The next area has been spawned on the way to the last building, but is out of reach.
  expectOneStrip();
  // Asks for far more scrolling than there is. The spawned area must still start to the right of
  // the visible half width.
  Scroller().MoveScroll(-100);
  EXPECT_GT(Areas()[3]->Transform().Position().x, GameWorldReferences::WorldCamera().HalfWidth());

  Signal::Get<MoveToNewGameAreaSignal>().Dispatch();
  AwaitPopup(AreaUnlockedPopup);
  Wait(1);
  Shot("town_new_area");
  expectOneStrip();
  EXPECT_THAT(Texts(), Contains("Area 2"));
  EXPECT_NEAR(BuildingAt(0).PelkoPoint().Position().x, 0, 0.01);
  EXPECT_FALSE(Areas()[0]->Transform().IsActiveSelf());

  // The restart has to rebuild the strip from the save, with the finished first area back in its
  // place and the view again on the first building of the second.
  launchWithTwoAreas();
  expectOneStrip();
  EXPECT_NEAR(BuildingAt(0).PelkoPoint().Position().x, 0, 0.01);
}

TEST_F(TownTest, FillsEveryShapeOfScreenWithTheGroundOnItsLine) {
  for (const Vector2Int& size : {Vector2Int(540, 960), Vector2Int(1080, 2400), Vector2Int(1536, 2048)}) {
    Quit();
    const TemporaryFolder folder;
    options.launch = {.dataFolder = folder.Path()};
    // Assigning launch as a whole resets its other settings, so the size has to be set afterwards.
    options.launch.size = size;
    for (const int built : {0, 5, 10}) {
      LaunchInTown(3, built);
      Wait(3);
      // Scrolls in proportion to the progress: 0, 5 and 10 buildings give the places 0, 3 and 6.
      SwipeTo(built * 6 / 10);
      Wait(6);
      EXPECT_NEAR(PixelOf({0, 0}).y, size.y * (1 - kGroundLineShare), 2);
      EXPECT_GE(GameWorldReferences::WorldCamera().HalfWidth(), 2.69f);
      Shot(fmt::format("town_{}x{}_{:02}", size.x, size.y, built));
    }
    // The game is closed here, while its data folder is still in scope.
    Quit();
  }
}

// Each window is a start and a length. It stops at the total, as 995 + 6 = 1001 and 4 + 2 = 6
// show, and is empty for a lone player. No start lies below 3, and a length of 7 gives the same
// window as 6 at rank 500.
TEST(StarBankLeaderboard, ListsTheEntriesAroundThePlayer) {
  using Window = StarBankLeaderboardPopup::Window;
  const struct {
    int length, rank, total;
    Window expected;
  } cases[] = {{6, 2, 1001, {3, 6}},     {6, 4, 1001, {3, 6}},      {6, 5, 1001, {3, 6}}, {6, 500, 1001, {496, 6}},
               {7, 500, 1001, {496, 6}}, {6, 1001, 1001, {995, 6}}, {6, 6, 6, {4, 2}},    {6, 1, 1, {3, 0}}};
  for (const auto& [length, rank, total, expected] : cases) {
    EXPECT_EQ(StarBankLeaderboardPopup::GetOtherData(length, rank, total), expected) << rank << " of " << total;
  }
}

}  // namespace

}  // namespace tavrin
