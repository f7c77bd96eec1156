#include "engine/canvas/placement.h"
#include "gameplay/level/fix_camera_for_level.h"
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
          const std::map<const void*, std::vector<ScreenBox>> words{{&tuning, WordsPlaces()}};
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
  // Some boards leave no room for so much, even when they are shown small; most do.
  EXPECT_GT(placedWords, fits * 9 / 10);
}

}  // namespace
}  // namespace tavrin
