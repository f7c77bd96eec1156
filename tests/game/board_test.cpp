/*
 * Plays boards through the driver and measures how they sit on the screen among the HUD, the
 * lessons and the notices. Tests start a level by signal or as free play, wait for the camera to
 * fit it, and then compare rectangles that have all been brought into screen points, whose y runs
 * up. Board cells get there through the grid and the camera, interface objects through their
 * canvas. The wait between a start or a change of window size and the measuring is essential,
 * because positions read earlier belong to the former fit.
 */
#include <cmath>
#include <map>
#include <set>

#include "core/signals/application_signals.h"
#include "core/signals/interface_signals.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/ui_rect.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/scenes.h"
#include "gameplay/board/block_grid.h"
#include "gameplay/hud/in_game_ui.h"
#include "gameplay/hud/pelko_animation.h"
#include "state/levels/level_sources.h"
#include "state/progress/level_pack_manager.h"
#include "state/progress/progress_settings.h"
#include "state/progress/unlockable_items_list.h"
#include "support/board_game_test.h"
#include "ui/popups/popup_base.h"

namespace tavrin {
namespace {

using testing::HasSubstr;

/// Its upright bounds in screen points.
Rect ScreenRectOf(const Object& object) {
  const Rect local = object.Get<UIRect>().LocalRect();
  const Canvas* canvas = object.FindInParents<Canvas>();
  // Under a canvas the world point is taken on to the screen; without one the world point itself
  // is the answer.
  const auto toScreen = [&](Vector2 point) {
    const Vector2 world = object.TransformPoint(point);
    return canvas ? canvas->WorldToScreen().Point(world) : world;
  };
  // Two opposite corners are enough as long as the object is not tilted. Growing the box from the
  // first corner keeps min below max even if the object is mirrored.
  const Vector2 corner = toScreen(local.min);
  return Rect{corner, corner}.Including(toScreen(local.max));
}

/// Of each size of board that ships, the level with the most starts and exits that lead up or down.
std::map<std::pair<int, int>, Level> TallestOfEachSize() {
  // The key is columns and rows; the value is the count of vertical lanes with the level that has
  // it.
  std::map<std::pair<int, int>, std::pair<int, Level>> tallest;
  for (const char* folder : {"campaign/packs", "campaign/pools", "infinite", "challenges"}) {
    for (const LevelSourceFile& file : ReadLevelSources(TAVRIN_LEVEL_SOURCES, folder)) {
      for (const RatedLevel& rated : file.levels) {
        Rect cells{};
        bool first = true;
        for (const BlockSaveClass& block : rated.level.blocks) {
          const Vector2 place(block.GridPosition());
          // The first block sets the box instead of growing it, so that the origin is not counted
          // in. A board with columns 3 to 5 would otherwise measure from 0.
          cells = first ? Rect{place, place} : cells.Including(place);
          first = false;
        }
        int lanes = 0;
        for (const RibbonSaveClass& ribbon : rated.level.ribbons) {
          // Counts ends and not ribbons: one that starts downwards and leaves upwards adds 2, one
          // that starts and leaves sideways adds nothing.
          for (const Direction away : {ribbon.StartDirection(), ribbon.ExitDirection()})
            lanes += away == Direction::Up || away == Direction::Down;
        }
        // The box runs from the first cell's index to the last one's, so columns 0 to 4 give a
        // width of 4 and the board has 5 columns.
        const std::pair size{static_cast<int>(cells.Width()) + 1, static_cast<int>(cells.Height()) + 1};
        // try_emplace leaves an entry that is already there untouched, so a better level has to be
        // stored by hand. On a tie the level read first stays.
        if (auto [entry, added] = tallest.try_emplace(size, lanes, rated.level); !added && entry->second.first < lanes)
          entry->second = {lanes, rated.level};
      }
    }
  }
  std::map<std::pair<int, int>, Level> levels;
  for (const auto& [size, entry] : tallest) levels.emplace(size, entry.second);
  return levels;
}

TEST_F(BoardGameTest, TheDriverStartsALevelThatIsSolvedAtThePixelsItReports) {
  const std::string level =
      R"({"difficulty":7,"ribbons":[{"color":3,"start":"Down","exit":"Right","points":[[0,0],[0,1],[1,1]]}],)"
      R"("blocks":[[0,0],[0,1],[1,1]]})";
  Launch();
  // The driver takes a level only once the splash is over; until then it answers with a message
  // that names the splash.
  EXPECT_THAT(Execute(*driver, "level " + level).dump(), HasSubstr("splash"));
  LaunchPastSplash();
  // A faulty level is refused with the place of the fault, and no board comes of it.
  EXPECT_THAT(Execute(*driver, R"(level {"ribbons":[{"color":9}]})").dump(), HasSubstr("ribbons[0]"));
  EXPECT_TRUE(Do("state")["board"].is_null());

  Do("level " + level);
  // Right after its start the board does not take input yet, hence the wait before the first
  // press.
  EXPECT_EQ(Do("state")["board"]["acceptsInput"], false);
  Wait(0.2);
  const auto board = Do("state")["board"];
  EXPECT_EQ(nlohmann::json(board["level"]), nlohmann::json::parse(level));
  // A step to [1, 0], where there is no block, is refused and heard.
  const auto& start = board["cells"][0];
  ListenToSounds();
  Do(fmt::format("press {} {}", start["x"].dump(), start["y"].dump()));
  // The x of the third cell, [1,1], with the y of the first, [0,0], gives the point of [1,0].
  Do(fmt::format("move {} {}", board["cells"][2]["x"].dump(), start["y"].dump()));
  Do("release");
  EXPECT_EQ(TimesHeard("board/blocked"), 1);
  EXPECT_EQ(Do("state")["board"]["ribbons"][0]["points"].dump(), "[[0,0]]");
  // The first cell is pressed and the later ones are moved to. This works because the level lists
  // its blocks in the order of the path.
  std::string verb = "press";
  for (const auto& cell : board["cells"]) {
    Do(fmt::format("{} {} {}", std::exchange(verb, "move"), cell["x"].dump(), cell["y"].dump()));
  }
  Do("release");
  Wait(5);

  const auto state = Do("state");
  EXPECT_EQ(state["gameState"], "Playing");
  EXPECT_TRUE(state["popups"].empty());
  EXPECT_EQ(state["board"]["cleared"], true);
  // The drag ended on [1,1]. The last point, [2,1], is the exit cell to the right of it, which the
  // game added itself.
  EXPECT_EQ(state["board"]["ribbons"][0]["points"].dump(), "[[0,0],[0,1],[1,1],[2,1]]");
}

TEST_F(BoardGameTest, TheLevelThatIntroducesEachMechanicIsSolvedByDragging) {
  LaunchPastSplash();
  for (const char* mechanic : {"Passengers", "Walls", "Holes", "Crossings", "ColoredBlocks", "ColoredWalls", "Plates",
                               "Swivels", "Doors", "ConnectedDots"}) {
    // The places come from the tuning data, so the test follows when a mechanic is introduced
    // elsewhere.
    const JsonField place = LoadTuning("first_appearances")[mechanic];
    Signal::Get<StartLevelSignal>().Dispatch(
        {place["packIndex"].As<int>(), place["levelIndex"].As<int>(), LevelType::Normal});
    // Once more as free play, which has no lesson over it.
    Signal::Get<HideAllPopupSignal>().Dispatch();
    // As the driver's `level` does, so that the picture shows the board and not the town.
    Signal::Get<GameStateSignal>().Dispatch(GameState::Playing);
    // Free play is handed the save that the start signal has just loaded, so the signal must come
    // first.
    References::InGameManager().StartFreePlay(Progress().levelSave.GetValue());
    Wait(0.6);
    Shot(mechanic);
    Solve();
    EXPECT_TRUE(IsCleared()) << mechanic;
  }
}

/// The cells that a level's tracks have beyond their start and their exit, and which the buttons keep clear of.
std::vector<Vector2Int> TrackCells(const Level& level, int count) {
  // Steps begin at 1, which leaves out the start and the exit themselves. An exit at [2,1] that
  // leads right gives [3,1], [4,1] and [5,1] for a count of 3.
  std::vector<Vector2Int> cells;
  for (const RibbonSaveClass& ribbon : level.ribbons) {
    for (int step = 1; step <= count; ++step) {
      cells.push_back(ribbon.Points().front() + ToVectorInt(ribbon.StartDirection()) * step);
      cells.push_back(ribbon.ExitCell() + ToVectorInt(ribbon.ExitDirection()) * step);
    }
  }
  return cells;
}

// Run it with TAVRIN_SIZE=WxH for other screens, such as 1080x2400 and 1536x2048.
TEST_F(BoardGameTest, EveryBoardWithItsExitsAndTrainsLiesBetweenTheBars) {
  LaunchPastSplash();
  Signal::Get<StartLevelSignal>().Dispatch({5, 1, LevelType::Normal});
  Signal::Get<GameStateSignal>().Dispatch(GameState::Playing);
  Wait(1);
  const Object& hud = References::InGameUI().GetObject();
  const Rect dots = ScreenRectOf(*hud.FindChild("Dots"));
  const Rect hint = ScreenRectOf(*hud.FindChild("Hint"));
  // The comparisons below take the dots as the upper limit and the hint as the lower one, so this
  // order is settled before a board is measured.
  ASSERT_GT(dots.min.y, hint.max.y) << "the screen's y runs up";
  ASSERT_GT(hint.max.y, 0);
  Shot("fit_bars");

  const auto levels = TallestOfEachSize();
  // The exact number also catches sources that were not found: with no levels the loop below would
  // check nothing and pass.
  EXPECT_EQ(levels.size(), 14);
  for (const auto& [size, level] : levels) {
    // In that pack, with its whole HUD.
    References::InGameManager().StartFreePlay(std::make_shared<Level>(level), 0, 5);
    Wait(0.6);
    const Camera& camera = References::MainCamera();
    const Vector2 cell(References::BlockGrid().CellSize());
    // Both start far beyond the screen on the wrong side, so the first cell covered replaces them.
    float top = -1e9f;
    float bottom = 1e9f;
    const auto cover = [&](Vector2 center, Vector2 size) {
      top = std::max(top, camera.WorldToScreenPoint(center + size * 0.5f).y);
      bottom = std::min(bottom, camera.WorldToScreenPoint(center - size * 0.5f).y);
    };
    const auto coverCell = [&](Vector2Int place) { cover(References::BlockGrid().Convert(place), cell); };
    for (const BlockSaveClass& block : level.blocks) coverCell(block.GridPosition());
    for (const RibbonSaveClass& ribbon : level.ribbons) {
      coverCell(ribbon.ExitCell());
      // The head of the train that waits beyond the start.
      const Vector2 away(ToVectorInt(ribbon.StartDirection()));
      // The box is centred 0.75 of a cell beyond the start and is half a cell high, so it reaches
      // from 0.5 to 1 cell from the start's centre: the near half of the next cell. A train that
      // waits sideways does not add to the height and is skipped.
      if (away.y != 0)
        cover(References::BlockGrid().Convert(ribbon.Points().front()) + away * cell * 0.75f, cell * 0.5f);
    }
    const std::string name = fmt::format("{}x{}", size.first, size.second);
    EXPECT_LE(top, dots.min.y) << name << " runs under the progress dots";
    EXPECT_GE(bottom, hint.max.y) << name << " runs under the hint button";

    // The buttons may stand beside the board, and between its tracks, but on none of them.
    ASSERT_TRUE(hud.FindChild("Hint")->IsActiveInHierarchy());
    const std::pair<const char*, Rect> buttons[] = {{"hint", ScreenRectOf(*hud.FindChild("Hint"))},
                                                    {"restart", ScreenRectOf(*hud.FindChild("Restart"))}};
    // Builds the cell's box in screen points from two opposite corners and holds it against both
    // buttons, so that a failure names the button and the cell.
    const auto keepClear = [&](Vector2Int place, const char* what) {
      const Vector2 center = References::BlockGrid().Convert(place);
      const Vector2 corner = camera.WorldToScreenPoint(center - cell * 0.5f);
      const Rect box = Rect{corner, corner}.Including(camera.WorldToScreenPoint(center + cell * 0.5f));
      for (const auto& [button, rect] : buttons) {
        EXPECT_FALSE(rect.Overlaps(box)) << name << ": the " << button << " button stands on " << what << " ["
                                         << place.x << ", " << place.y << "]";
      }
    };
    for (const BlockSaveClass& block : level.blocks) keepClear(block.GridPosition(), "the cell");
    for (const RibbonSaveClass& ribbon : level.ribbons) keepClear(ribbon.ExitCell(), "the exit");
    // Three cells of track are checked at each end; what lies further out is not compared with the
    // buttons.
    for (const Vector2Int& place : TrackCells(level, 3)) keepClear(place, "the track at");
    Shot("fit_" + name);
  }
}

// The same. The dots show only in a mission, whose first board has a track that leads up from the middle.
TEST_F(BoardGameTest, TheProgressDotsStandBesideEveryTrackThatLeadsUp) {
  LaunchPastSplash();
  Signal::Get<StartLevelSignal>().Dispatch({3, 0, LevelType::Normal});
  Signal::Get<GameStateSignal>().Dispatch(GameState::Playing);
  Wait(1);
  const Rect dots = ScreenRectOf(*References::InGameUI().GetObject().FindChild("Dots"));
  const Camera& camera = References::MainCamera();
  const float cell = References::BlockGrid().CellSize();
  // Counted so that the test cannot pass on a level without a track that leads up, where the loop
  // would compare nothing.
  int tracksUp = 0;
  for (const IRibbonSave& ribbon : Progress().levelSave.GetValue()->Tavrin()) {
    const std::pair<Vector2Int, Direction> ends[] = {{ribbon.Points().front(), ribbon.StartDirection()},
                                                     {ribbon.ExitCell(), ribbon.ExitDirection()}};
    for (const auto& [end, away] : ends) {
      if (away != Direction::Up) continue;
      ++tracksUp;
      const Vector2 center = References::BlockGrid().Convert(end);
      const float left = camera.WorldToScreenPoint(center - Vector2(cell / 2, 0)).x;
      const float right = camera.WorldToScreenPoint(center + Vector2(cell / 2, 0)).x;
      // Comparing x is enough, because the track runs upwards through the height of the dots.
      // Touching edges are accepted.
      EXPECT_TRUE(right <= dots.min.x || left >= dots.max.x)
          << "the dots over " << left << " to " << right << " stand on the track, from " << dots.min.x << " to "
          << dots.max.x;
    }
  }
  EXPECT_GT(tracksUp, 0);
  Shot("fit_dots");
}

/// The pointing fingers that can be seen on the board.
int FingersShown() {
  int shown = 0;
  // Looks only in the gameplay scene, which must be loaded, as the result of Find is used at once.
  Scenes::Find("Gameplay")->Root().ForEachInChildren<SpriteRenderer>([&](const SpriteRenderer& sprite) {
    const bool isFinger = sprite.GetSprite().Id() == "board/guide/finger";
    // A finger that is switched off, almost transparent or shrunk to almost nothing is not seen by
    // a player and so is not counted. The limits leave room for one that is still fading or
    // growing.
    shown += isFinger && sprite.IsEnabled() && sprite.GetObject().IsActiveInHierarchy() &&
             sprite.GetColor().a > 0.01f && sprite.GetObject().Scale().x > 0.05f;
  });
  return shown;
}

TEST_F(BoardGameTest, TheFirstBoardShowsOneGuideAndMissionTwoOnePelko) {
  LaunchAsPlayer();
  for (int panel = 0; panel < 5; ++panel) Click("StoryComicStrip/Next");
  for (int page = 0; page < 3; ++page) Click("FTUE_1_1_Popup/Next");
  // Past the time after which the board's own finger would come to a player who does not move.
  Wait(9);
  int most = 0;
  // 180 frames of 1/60 are three seconds. The highest count is kept because the finger may be
  // faded out in a single frame; expecting exactly 1 fails both when none appears and when two are
  // seen together.
  for (int frame = 0; frame < 180; ++frame, Wait(1.0 / 60)) most = std::max(most, FingersShown());
  EXPECT_EQ(most, 1) << "the lesson's finger, and no other";

  // packIndex counts from 0, so 1 is mission two.
  Set("packIndex", 1);
  LaunchAsPlayer();
  Click("GameWorld/Play");
  Click("StartLevelPack/Play");
  AwaitPopup(PopupScreen::FTUE_2_1_Popup);
  Wait(1);
  const Object& pelko =
      References::InGameUI().GetObject().FindChild("TopBar")->FindInChildren<PelkoAnimation>()->GetObject();
  // He is already in the bar during the lesson, but wholly transparent; closing the lesson is what
  // brings him to full alpha.
  EXPECT_EQ(pelko.Get<CanvasGroup>().Alpha(), 0) << "he speaks in the lesson, and stands in the bar only after it";
  Hide(PopupScreen::FTUE_2_1_Popup);
  Wait(1);
  EXPECT_EQ(pelko.Get<CanvasGroup>().Alpha(), 1);
}

TEST_F(BoardGameTest, APacksLevelIsLoadedMarkedAndReleased) {
  LaunchPastSplash();
  const InGameManager& manager = References::InGameManager();
  const auto start = [](LevelInformation level) { Signal::Get<StartLevelSignal>().Dispatch(level); };

  LevelPackManager::StartLatestLevelPack();
  EXPECT_TRUE(Progress().currentLevel.GetValue().isTutorial);
  EXPECT_TRUE(manager.LastLevelSaveReference().IsLoaded());
  // Just the start cell: nothing has been drawn on the fresh level.
  EXPECT_EQ(PathOf(0).size(), 1u);
  start({2, 0, LevelType::Normal});
  EXPECT_FALSE(Progress().currentLevel.GetValue().isTutorial);

  // This signal does not start a daily challenge. The throw comes after the former level has been
  // given up, so neither its save reference nor its board may remain.
  EXPECT_THROW(start({0, 0, LevelType::DailyChallenge}), std::logic_error);
  EXPECT_FALSE(manager.LastLevelSaveReference());
  EXPECT_TRUE(Do("state")["board"].is_null());
}

// The hint lesson's spotlight rings the bulb and its arrow points at it wherever the board's fit puts the bulb, also
// when the window changes shape while the lesson is up.
TEST_F(BoardGameTest, TheHintLessonsSpotlightFollowsTheBulbAtEveryShape) {
  LaunchPastSplash();
  // The unlock list counts levels from 1 and packIndex from 0: an unlock at level 4 would mean
  // index 3.
  const int pack = Unlockables().GetLevelForUnlock(UnlockableItem::Powerup1) - 1;
  Set("packIndex", pack);
  Signal::Get<StartLevelSignal>().Dispatch({pack, 0, LevelType::Normal});
  Signal::Get<GameStateSignal>().Dispatch(GameState::Playing);
  AwaitPopup(PopupScreen::FTUE_4_1_Popup);
  const Object& menu = Scenes::Find("MainMenu")->Root();
  // Other popups may have parts of the same name, so a part counts only if it is active and the
  // popup around it is this lesson.
  const auto part = [&](const char* name) {
    return FindUnder(menu, [&](const Object& object) {
      return object.Name() == name && object.IsActiveInHierarchy() &&
             object.FindInParents<PopupBase>()->Type() == PopupScreen::FTUE_4_1_Popup;
    });
  };
  // Both pointers are used for all the shapes below, so the lesson has to stay open until the loop
  // ends.
  const Object* spotlight = part("Spotlight");
  const Object* arrow = part("Arrow");
  ASSERT_TRUE(spotlight != nullptr && arrow != nullptr);
  const Object& hint = *References::InGameUI().GetObject().FindChild("Hint");
  std::set<int> places;
  for (const Vector2Int& shape : {Vector2Int(1080, 2400), Vector2Int(1536, 2048), Vector2Int(400, 900),
                                  Vector2Int(2400, 1080), Vector2Int(1080, 2520), Vector2Int(540, 960)}) {
    Screen::SetSize(shape);
    Wait(1);
    const std::string where = fmt::format("at {}x{}", shape.x, shape.y);
    const Rect bulb = ScreenRectOf(hint);
    const Rect ring = ScreenRectOf(*spotlight);
    // The bulb's centre as a rounded percentage of the width, so that shapes of different widths
    // can be compared: x 540 of 1080 gives 50. More than one value in the set proves that the bulb
    // really moved; otherwise a spotlight that never follows would pass.
    places.insert(static_cast<int>(std::round(bulb.Center().x / static_cast<float>(shape.x) * 100)));
    // The intersection equals the bulb exactly when the ring contains all of it.
    EXPECT_EQ(ring.Intersection(bulb), bulb) << where << ": the spotlight does not frame the bulb";
    EXPECT_NEAR(ring.Center().x, bulb.Center().x, 2) << where;
    // Upwards and downwards the centres may differ by a tenth of the ring's height, sideways by 2
    // points.
    EXPECT_NEAR(ring.Center().y, bulb.Center().y, ring.Height() * 0.1f) << where;
    const Rect pointer = ScreenRectOf(*arrow);
    EXPECT_NEAR(pointer.Center().x, bulb.Center().x, 2) << where << ": the arrow points beside the bulb";
    // With y running up, the arrow's lower edge must lie above the bulb's upper one.
    EXPECT_GT(pointer.min.y, bulb.max.y) << where;
  }
  EXPECT_GT(places.size(), 1) << "the fit moves the bulb between these shapes";
}

}  // namespace
}  // namespace tavrin

namespace tavrin {
namespace {

/// Each cell and exit of the board in play, and each lane from its end of the board to the screen's edge, in screen
/// points.
std::vector<std::pair<std::string, Rect>> SeenBoard() {
  using References = InGameReferenceManager;
  // The boxes hold for the camera and the level of this moment, so the function is called again
  // after each new start.
  const Camera& camera = References::MainCamera();
  const Vector2 cell(References::BlockGrid().CellSize());
  const auto box = [&](Vector2Int place) {
    const Vector2 center = References::BlockGrid().Convert(place);
    const Vector2 corner = camera.WorldToScreenPoint(center - cell * 0.5f);
    return Rect{corner, corner}.Including(camera.WorldToScreenPoint(center + cell * 0.5f));
  };
  const Vector2 screen(Screen::Size());
  std::vector<std::pair<std::string, Rect>> parts;
  ILevelSave& level = *Progress().levelSave.GetValue();
  for (IBlockSave& block : level.Blocks()) parts.emplace_back("a cell", box(block.GridPosition()));
  for (IRibbonSave& ribbon : level.Tavrin()) {
    parts.emplace_back("an exit", box(ribbon.ExitCell()));
    for (const auto& [end, away] : {std::pair{ribbon.Points().front(), ribbon.StartDirection()},
                                    std::pair{ribbon.ExitCell(), ribbon.ExitDirection()}}) {
      Rect lane = box(end);
      // Grows the lane one cell at a time, from the end cell outwards, until a cell no longer
      // touches the screen. The last cell taken in may stick out over the edge. An end that is
      // already off the screen leaves a lane of that one cell.
      for (Vector2Int at = end; Rect{{}, screen}.Overlaps(box(at)); at += ToVectorInt(away)) {
        lane = lane.Including(box(at).min).Including(box(at).max);
      }
      parts.emplace_back(fmt::format("the lane {} from [{}, {}]", ToString(away), end.x, end.y), lane);
    }
  }
  return parts;
}

// Run it with TAVRIN_SIZE=WxH for other screens. Mission 13 has lanes up and down, side by side; mission 2 has its
// lesson.
TEST_F(BoardGameTest, NoticesAndLessonsStandOffTheBoardAndItsLanes) {
  LaunchPastSplash();
  const Object& menu = Scenes::Find("MainMenu")->Root();
  const Object& hud = References::InGameUI().GetObject();
  struct Case {
    int pack;
    PopupScreen popup;
    const char* part;
  };
  for (const auto& [pack, popup, part] :
       {Case{12, PopupScreen::LevelError_AllBlock_Notice, "Explain"},
        Case{12, PopupScreen::LevelError_WrongPath_Notice, "Explain"}, Case{1, PopupScreen::FTUE_2_1_Popup, "Words"}}) {
    Set("packIndex", pack);
    Signal::Get<StartLevelSignal>().Dispatch({pack, 0, LevelType::Normal});
    // Popups that came with the start are cleared away, so that the one under test is shown over a
    // bare board.
    Signal::Get<HideAllPopupSignal>().Dispatch();
    Signal::Get<GameStateSignal>().Dispatch(GameState::Playing);
    Wait(1);
    Show(popup);
    Wait(1.5);
    Shot(fmt::format("over_board_{}", ToString(popup)));
    const Object* shown = FindUnder(menu, [&](const Object& object) {
      return object.Name() == part && object.IsActiveInHierarchy() &&
             object.FindInParents<PopupBase>()->Type() == popup;
    });
    ASSERT_NE(shown, nullptr) << ToString(popup);
    const Rect box = ScreenRectOf(*shown);
    // The intersection equals the box only if no part of it lies outside the screen.
    EXPECT_EQ(Rect({}, Vector2(Screen::Size())).Intersection(box), box) << ToString(popup) << " leaves the screen";
    for (const auto& [what, area] : SeenBoard()) {
      EXPECT_FALSE(box.Overlaps(area)) << ToString(popup) << " stands on " << what;
    }
    for (const char* button : {"Hint", "Restart"}) {
      EXPECT_FALSE(box.Overlaps(ScreenRectOf(*hud.FindChild(button)))) << ToString(popup) << " stands on " << button;
    }
    // Hidden, and given time to go, before the next case starts its own level.
    Hide(popup);
    Wait(1);
  }

  // A board whose lanes and progress dots take the notice's usual rows on a tall phone.
  Screen::SetSize({1080, 2400});
  Set("packIndex", 49);
  Signal::Get<StartLevelSignal>().Dispatch({49, 2, LevelType::Normal});
  Signal::Get<HideAllPopupSignal>().Dispatch();
  Signal::Get<GameStateSignal>().Dispatch(GameState::Playing);
  Wait(1);
  Show(PopupScreen::LevelError_WrongPath_Notice);
  Wait(1.5);
  Shot("over_board_notice_in_a_second_row");
  // Searched for again, since this notice belongs to a new showing on another board.
  const Object* notice = FindUnder(menu, [&](const Object& object) {
    return object.Name() == "Explain" && object.IsActiveInHierarchy() &&
           object.FindInParents<PopupBase>()->Type() == PopupScreen::LevelError_WrongPath_Notice;
  });
  ASSERT_NE(notice, nullptr);
  const Rect box = ScreenRectOf(*notice);
  for (const auto& [what, area] : SeenBoard()) EXPECT_FALSE(box.Overlaps(area)) << "the notice stands on " << what;
  // The dots are included here, unlike in the cases above, because on this board they compete with
  // the notice for the same rows.
  for (const char* part : {"Hint", "Restart", "Dots"}) {
    EXPECT_FALSE(box.Overlaps(ScreenRectOf(*hud.FindChild(part)))) << "the notice stands on " << part;
  }
}

}  // namespace
}  // namespace tavrin
