#include <array>

#include "engine/canvas/placement.h"
#include "engine/render/sprite.h"
#include "gameplay/hud/board_overlay_placer.h"
#include "gameplay/level/fix_camera_for_level.h"
#include "gameplay/tutorial/board_elements.h"
#include "state/levels/level_sources.h"
#include "support/run_test.h"

namespace tavrin {
namespace {

/// Window shapes from 9:21 to 3:4, and lying down.
constexpr std::pair<int, int> kShapes[] = {{1080, 2520}, {1080, 2400}, {400, 900},   {1080, 2160},
                                           {540, 960},   {720, 1280},  {1200, 1920}, {1600, 2400},
                                           {1536, 2048}, {960, 540},   {2400, 1080}, {2048, 1536}};

/// A board as the screen shows it, in pixels of the reference screen from the bottom left corner: each cell and exit,
/// and each lane as far as the screen's edge.
struct Seen {
  Rect screen;
  std::vector<std::pair<std::string, Rect>> parts;
};

Seen SeeBoard(const Level& level, float size, float aspect) {
  // The reference screen keeps 1080 across on a tall screen, and 1920 up on a wide one.
  const Vector2 screen = aspect < 9.0f / 16 ? Vector2(1080, 1080 / aspect) : Vector2(1920 * aspect, 1920);
  const float pixels = screen.y / (2 * size);
  const Rect centers = FixCameraForLevel::GetLevelBound(const_cast<Level&>(level));
  const auto toScreen = [&](Vector2 world) { return (world - centers.Center()) * pixels + screen / 2.0f; };
  const auto cell = [&](Vector2Int place) {
    return Rect{toScreen(Vector2(place) - 0.5f), toScreen(Vector2(place) + 0.5f)};
  };
  Seen seen{{{}, screen}, {}};
  for (const BlockSaveClass& block : level.blocks) {
    seen.parts.emplace_back(fmt::format("cell {},{}", block.GridPosition().x, block.GridPosition().y),
                            cell(block.GridPosition()));
  }
  for (const RibbonSaveClass& ribbon : level.ribbons) {
    seen.parts.emplace_back(fmt::format("exit {},{}", ribbon.ExitCell().x, ribbon.ExitCell().y),
                            cell(ribbon.ExitCell()));
    for (const auto& [end, away] : {std::pair{ribbon.Points().front(), ribbon.StartDirection()},
                                    std::pair{ribbon.ExitCell(), ribbon.ExitDirection()}}) {
      Rect lane = cell(end);
      // Out to the edge, a cell at a time, which is how the track is laid.
      for (Vector2Int at = end; seen.screen.Overlaps(cell(at)); at += ToVectorInt(away)) {
        const Rect next = cell(at);
        lane = {glm::min(lane.min, next.min), glm::max(lane.max, next.max)};
      }
      seen.parts.emplace_back(fmt::format("lane {} from {},{}", ToString(away), end.x, end.y), lane);
    }
  }
  return seen;
}

/// Where the HUD stands, from the same corner.
std::vector<std::pair<std::string, Rect>> SeeHud(const HudPlaces& places, Vector2 screen, int dots) {
  const float middle = screen.x / 2;
  const Vector2 restart = places.restartOnLeft ? Vector2(-kRestartButtonPosition.x, kRestartButtonPosition.y)
                                               : Vector2(screen.x + kRestartButtonPosition.x, kRestartButtonPosition.y);
  const float dotsWidth = kDotSize.x * static_cast<float>(dots) + kDotsRim * 2;
  return {
      {"hint", Rect::Around({middle + places.hintX + kHintButtonPosition.x, kHintButtonPosition.y}, kHintButtonSize)},
      {"restart", Rect::Around(restart, kRestartButtonSize)},
      {"dots", Rect::Around({middle + places.dotsX, screen.y + kDotsPosition.y}, {dotsWidth, kDotSize.y})}};
}

class BoardFitTest : public RunTest {};

/// Words of a lesson, as large as Pelko's, in each of the corners and then smaller, the way his bubble offers itself.
std::vector<ScreenBox> WordsPlaces() {
  std::vector<ScreenBox> places;
  for (const Vector2& size :
       {Vector2(858, 230), Vector2(578, 300), Vector2(393, 260), Vector2(322, 213), Vector2(267, 177)}) {
    for (const Vector2& corner : {Anchor::TopLeft, Anchor::TopRight, Anchor::BottomLeft, Anchor::BottomRight}) {
      places.push_back({corner, Vector2(corner.x > 0 ? -16 : 16, corner.y > 0 ? -40 : 30), size});
    }
  }
  return places;
}

/// An error notice's places, at each of its sizes, as its placer offers them.
std::vector<ScreenBox> NoticePlaces() {
  std::vector<ScreenBox> boxes;
  for (const float scale : kNoticeScales) {
    for (const BoardOverlayPlacer::Place& place : tavrin::NoticePlaces())
      boxes.push_back({place.corner, place.offset, kNoticeSize * scale});
  }
  return boxes;
}

// Every shipped board, at every shape of window: nothing of the HUD stands on a cell, an exit or a lane, and all of
// it lies on the screen.
TEST_F(BoardFitTest, TheHudKeepsOffEveryBoardAtEveryShape) {
  const FixCameraForLevel::Tuning tuning = FixCameraForLevel::Tuning::Load();
  int boards = 0;
  int fits = 0;
  int placedWords = 0;
  for (const char* folder : {"campaign/packs", "campaign/pools", "infinite", "challenges"}) {
    for (const LevelSourceFile& file : ReadLevelSources(TAVRIN_LEVEL_SOURCES, folder)) {
      for (std::size_t index = 0; index < file.levels.size(); ++index) {
        Level level = file.levels[index].level;
        ++boards;
        for (const auto& [width, height] : kShapes) {
          const float aspect = static_cast<float>(width) / static_cast<float>(height);
          const FixCameraForLevel::Hud hud{.dots = 5, .hint = true};
          const auto fit = FixCameraForLevel::FitBoard(tuning, level, aspect, aspect >= 10.0f / 16, hud);
          const std::string where = fmt::format("{} level {} at {}x{}", file.name, index, width, height);
          ASSERT_TRUE(fit.placed) << where << " leaves the HUD no room";
          const Seen seen = SeeBoard(level, fit.size, aspect);
          for (const auto& [button, box] : SeeHud(fit.places, seen.screen.max, hud.dots)) {
            EXPECT_EQ(seen.screen.Intersection(box), box) << where << ": the " << button << " leaves the screen";
            for (const auto& [part, area] : seen.parts) {
              EXPECT_FALSE(box.Overlaps(area)) << where << ": the " << button << " stands on the " << part;
            }
          }
          // The same with a lesson's words over the board, which lie on none of it where they find a place.
          const OverlayWants words{{&tuning, WordsPlaces()}};
          const auto taught = FixCameraForLevel::FitBoard(tuning, level, aspect, aspect >= 10.0f / 16, hud, words);
          ASSERT_TRUE(taught.placed) << where;
          const Seen under = SeeBoard(level, taught.size, aspect);
          const auto place = taught.overlayPlaces.find(&tuning);
          if (place != taught.overlayPlaces.end()) {
            const Rect box = WordsPlaces()[place->second].In({{}, under.screen.max});
            EXPECT_EQ(under.screen.Intersection(box), box) << where << ": the words leave the screen";
            for (const auto& [part, area] : under.parts) {
              EXPECT_FALSE(box.Overlaps(area)) << where << ": the words stand on the " << part;
            }
            for (const auto& [button, area] : SeeHud(taught.places, under.screen.max, hud.dots)) {
              EXPECT_FALSE(box.Overlaps(area)) << where << ": the words stand on the " << button;
            }
            ++placedWords;
          }
          // An error notice, which can come on any board, finds a place on each at every shape.
          const OverlayWants notice{{&tuning, NoticePlaces()}};
          const auto warned = FixCameraForLevel::FitBoard(tuning, level, aspect, aspect >= 10.0f / 16, hud, notice);
          const auto noticeAt = warned.overlayPlaces.find(&tuning);
          if (noticeAt == warned.overlayPlaces.end()) {
            ADD_FAILURE() << where << ": the notice finds no place";
          } else {
            const Seen warnedBoard = SeeBoard(level, warned.size, aspect);
            // It may touch what it stands beside.
            const Rect placed = NoticePlaces()[noticeAt->second].In({{}, warnedBoard.screen.max});
            const Rect box{placed.min + 0.01f, placed.max - 0.01f};
            for (const auto& [part, area] : warnedBoard.parts) {
              EXPECT_FALSE(box.Overlaps(area)) << where << ": the notice stands on the " << part;
            }
            for (const auto& [button, area] : SeeHud(warned.places, warnedBoard.screen.max, hud.dots)) {
              EXPECT_FALSE(box.Overlaps(area)) << where << ": the notice stands on the " << button;
            }
          }
          ++fits;
          // Every cell is on the screen.
          for (const auto& [part, area] : seen.parts) {
            if (part.starts_with("lane")) continue;
            EXPECT_EQ(seen.screen.Intersection(area), area) << where << ": the " << part << " is off the screen";
          }
        }
      }
    }
  }
  EXPECT_GT(boards, 300);
  // Some boards leave no room for so much, even when they are shown small; most do. Those are boards far past the
  // lessons, where Pelko's words never come.
  EXPECT_GT(placedWords, fits * 9 / 10);
}

// The boards whose lessons point with a finger, at every shape of window, with and without the HUD and the lesson's
// words: the whole hand stays in the window wherever its fingertip goes, coming from the other side where it must.
TEST_F(BoardFitTest, TheLessonsFingerStaysInTheWindowAtEveryShape) {
  const FixCameraForLevel::Tuning tuning = FixCameraForLevel::Tuning::Load();
  const std::vector<LevelSourceFile> packs = ReadLevelSources(TAVRIN_LEVEL_SOURCES, "campaign/packs");
  ASSERT_FALSE(packs.empty());
  struct Lesson {
    std::string name;
    Level level;
    /// It traces the first track's whole way to its exit, or taps its start.
    bool tracesTheWay;
  };
  const Lesson lessons[] = {{"the first mission's first board", packs.front().levels.at(0).level, true},
                            {"the first mission's third board", packs.front().levels.at(2).level, false}};
  const Rect hand = FingerStaysOnScreen::HandOf(Sprite("board/guide/finger"), 1.25f);
  ASSERT_FALSE(hand.IsEmpty());
  for (const auto& [name, level, tracesTheWay] : lessons) {
    const RibbonSaveClass& first = level.ribbons.front();
    std::vector<Vector2> tips{Vector2(first.Points().front())};
    if (tracesTheWay) {
      for (const Vector2Int& cell : first.Points()) tips.emplace_back(cell);
      tips.emplace_back(first.ExitCell());
    }
    Rect way{tips.front(), tips.front()};
    for (const Vector2& tip : tips) way = way.Including(tip);
    Level board = level;
    const Vector2 center = FixCameraForLevel::GetLevelBound(board).Center();
    for (const auto& [width, height] : kShapes) {
      const float aspect = static_cast<float>(width) / static_cast<float>(height);
      for (const auto& hud : {FixCameraForLevel::Hud{}, FixCameraForLevel::Hud{.dots = 5, .hint = true}}) {
        for (const bool speaking : {false, true}) {
          OverlayWants words;
          if (speaking) words.emplace_back(&tuning, WordsPlaces());
          const auto fit = FixCameraForLevel::FitBoard(tuning, board, aspect, aspect >= 10.0f / 16, hud, words);
          const Rect view = Rect::Around(center, {2 * fit.size * aspect, 2 * fit.size});
          const auto [across, up] = FingerStaysOnScreen::Sides(hand, way, view);
          for (const Vector2& tip : tips) {
            const Rect box{tip + Vector2(across ? -hand.max.x : hand.min.x, up ? -hand.max.y : hand.min.y),
                           tip + Vector2(across ? -hand.min.x : hand.max.x, up ? -hand.min.y : hand.max.y)};
            EXPECT_EQ(view.Intersection(box), box)
                << name << " at " << width << "x" << height << (speaking ? " with words" : "") << ": the finger at "
                << tip.x << "," << tip.y << " leaves the window";
          }
        }
      }
    }
  }
}

// The hand's side, by where its fingertip goes on a screen from 0 to 10: a hand that reaches 1 to the left of its tip
// and 3 to the right.
TEST(FingerSideTest, TheHandComesFromTheSideThatKeepsMoreOfItOnTheScreen) {
  const Rect screen{{0, 0}, {10, 10}};
  const Rect hand{{-1, -3}, {3, 0}};
  struct Case {
    Rect tips;
    bool across;
    bool up;
  };
  for (const auto& [tips, across, up] : {Case{{{5, 5}, {5, 5}}, false, false},
                                         // Near the right edge, and near the bottom, it would leave.
                                         Case{{{8, 5}, {8, 5}}, true, false}, Case{{{5, 2}, {5, 2}}, false, true},
                                         // Along a way that ends near the edge, for the whole way.
                                         Case{{{3, 5}, {8, 5}}, true, false},
                                         // Where it leaves from both sides, the side where less of it leaves.
                                         Case{{{1.5f, 5}, {9.8f, 5}}, true, false}}) {
    EXPECT_EQ(FingerStaysOnScreen::Sides(hand, tips, screen), std::pair(across, up))
        << "tips " << tips.min.x << "," << tips.min.y << " to " << tips.max.x << "," << tips.max.y;
  }
}

TEST_F(BoardFitTest, OverlaysArePlacedInTheOrderThatTheyAskedWhereverTheyLie) {
  // Two overlays that both want the top of an empty board's screen first, then its bottom; the later of the two in
  // memory asks first, so that an order by address would place them the other way round.
  CurrentBoardView() = BoardView({}, {0, 0}, 5, 9.0f / 16);
  const ScreenBox top{{0.5f, 1}, {0, -200}, {800, 126}};
  const ScreenBox bottom{{0.5f, 0}, {0, 200}, {800, 126}};
  const std::array<char, 2> owners{};
  const void* first = &owners[1];
  const void* second = &owners[0];
  BoardOverlays::Want(first, {top, bottom});
  BoardOverlays::Want(second, {top, bottom});
  EXPECT_EQ(BoardOverlays::PlaceOf(first), 0u);
  EXPECT_EQ(BoardOverlays::PlaceOf(second), 1u);
  // Asking again, with the same places, keeps the first its place.
  BoardOverlays::Want(first, {top, bottom});
  EXPECT_EQ(BoardOverlays::PlaceOf(first), 0u);
  EXPECT_EQ(BoardOverlays::PlaceOf(second), 1u);
  // Once it goes, the other takes the place that it left; one that comes after that asks after it.
  BoardOverlays::Drop(first);
  EXPECT_EQ(BoardOverlays::PlaceOf(first), std::nullopt);
  EXPECT_EQ(BoardOverlays::PlaceOf(second), 0u);
  BoardOverlays::Want(first, {top, bottom});
  EXPECT_EQ(BoardOverlays::PlaceOf(first), 1u);
}

}  // namespace
}  // namespace tavrin
