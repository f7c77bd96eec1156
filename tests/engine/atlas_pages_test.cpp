#include "engine/render/atlas_pages.h"

#include "engine/render/atlas_index.h"
#include "engine/render/screen.h"
#include "engine/render/texture_store.h"
#include "support/run_test.h"

namespace tavrin {
namespace {

/// The pages of the board's atlas.
std::vector<TextureId> BoardPages() {
  std::vector<TextureId> pages;
  for (int index = 0; index < std::ssize(AtlasIndex::Get().Pages()); ++index) {
    if (AtlasIndex::Get().Pages()[index].atlas == "board") pages.push_back({TextureId::Kind::AtlasPage, index});
  }
  return pages;
}

TEST_F(RunTest, APageIsHeldAsFarDownAsItIsDrawnAndNoFurther) {
  Window window({.offscreen = true});
  TextureStore store(window);
  store.Update();
  const auto rowsOf = [](TextureId id) {
    return AtlasIndex::Get().Pages().at(id.index).size.y * ArtPercentFor(Screen::Size()) / 100;
  };
  // A half or a quarter of a page and so on, that holds the lowest row drawn and the one under it.
  const TextureId story = AtlasIndex::Get().Find("story/store/starter_bundle")->texture;
  const int rows = rowsOf(story);
  ASSERT_EQ(rows % 2, 0);
  const struct {
    float reach;
    int held;
  } cases[] = {{0.27f, rows / 2}, {0.1f, rows / 2}, {0.5f, rows}, {0.2f, rows}};
  for (const auto& [reach, held] : cases) {
    SCOPED_TRACE(reach);
    ASSERT_NE(store.Find(story, reach), nullptr);
    EXPECT_EQ(store.Find(story, reach)->Size().y, held) << "It grows, and never shrinks";
  }
  // One of an odd height, and one that is drawn whole, are held whole.
  const TextureId town = AtlasIndex::Get().Find("town/buildings/clock_tower")->texture;
  const TextureId board = AtlasIndex::Get().Find("board/pattern/stars_straight")->texture;
  if (rowsOf(town) % 2 == 1) EXPECT_EQ(store.Find(town, 0.1f)->Size().y, rowsOf(town));
  EXPECT_EQ(store.Find(board)->Size().y, rowsOf(board));
}

TEST(AtlasPagesTest, APageIsHeldInTheFewestTopRowsThatAPowerOfTwoScalesToItAndHoldTheBandsDrawn) {
  const struct {
    int rows, needed, held;
  } holds[] = {{1000, 1, 125}, {1000, 125, 125}, {1000, 126, 250}, {1000, 501, 1000}, {999, 1, 999}, {1024, 0, 1}};
  for (const auto& [rows, needed, held] : holds) EXPECT_EQ(RowsToHold(rows, needed), held) << rows << " " << needed;

  PageBands bands;
  EXPECT_EQ(bands.RowsDrawnSince(-1, 1000), 0) << "Nothing written";
  bands.WrittenWhole(0);
  bands.Drawn(PageBands::DownTo(0.05f, 1000), 10);
  bands.Drawn(PageBands::Set().set(3), 5);
  const struct {
    double since;
    int rows, drawn;
  } drawn[] = {{-1, 1000, 1000}, {1, 1000, 128}, {5, 1000, 64}, {10, 1000, 0}, {1, 100, 100}};
  for (const auto& [since, rows, rowsDrawn] : drawn) EXPECT_EQ(bands.RowsDrawnSince(since, rows), rowsDrawn) << since;
  EXPECT_EQ(PageBands::DownTo(0.05f, 1000), PageBands::Set().set(0).set(1)) << "Row 51 is in the second band";
  EXPECT_TRUE(PageBands::Fits(PageBands::kRows * PageBands::kMost));
  EXPECT_FALSE(PageBands::Fits(PageBands::kRows * PageBands::kMost + 1));
}

TEST_F(RunTest, ThePartOfAPageLongUndrawnIsLetGoAsASmallerTexture) {
  Window window({.offscreen = true});
  TextureStore store(window);
  store.Update();
  const TextureId story = AtlasIndex::Get().Find("story/store/starter_bundle")->texture;
  const int rows = AtlasIndex::Get().Pages().at(story.index).size.y * ArtPercentFor(Screen::Size()) / 100;
  ASSERT_EQ(rows % 2, 0);
  ASSERT_EQ(store.Find(story, 0.9f)->Size().y, rows);
  // Drawn only at its top from here on: for twenty seconds it stays whole, then its lower half goes.
  for (int second = 0; second < 19; ++second) {
    Seconds(1);
    store.Update();
    ASSERT_EQ(store.Find(story, 0.2f)->Size().y, rows) << second;
  }
  Seconds(2);
  store.Update();
  EXPECT_EQ(store.Find(story, 0.2f)->Size().y, rows / 2);
  // Drawn further down again, it grows again.
  EXPECT_EQ(store.Find(story, 0.9f)->Size().y, rows);
  // Undrawn, it goes.
  Seconds(21);
  store.Update();
  EXPECT_FALSE(store.Holds(story));
}

TEST_F(RunTest, APreloadedAtlasComesInOverFramesAndGoesWhenLongUnused) {
  Window window({.offscreen = true});
  TextureStore store(window);
  const std::vector<TextureId> pages = BoardPages();
  ASSERT_GE(pages.size(), 2u);
  const auto held = [&] { return std::ranges::count_if(pages, [&](TextureId id) { return store.Holds(id); }); };
  // Returns how many frames it took; none of them brings in more than one page.
  const auto comeIn = [&] {
    int frames = 0;
    for (std::ptrdiff_t before = held(); before < std::ssize(pages) && frames < 600; before = held(), ++frames) {
      store.Update();
      EXPECT_LE(held(), before + 1);
    }
    EXPECT_EQ(held(), std::ssize(pages));
    return frames;
  };

  PreloadAtlas("board");
  store.Update();
  EXPECT_EQ(held(), 0) << "The first frame waits for nothing";
  EXPECT_GT(comeIn(), std::ssize(pages)) << "A page is spread over frames";

  // Twenty seconds that do not draw the board let it go; another preload brings it back.
  Seconds(19);
  store.Update();
  EXPECT_EQ(held(), std::ssize(pages));
  Seconds(2);
  store.Update();
  EXPECT_EQ(held(), 0);
  PreloadAtlas("board");
  comeIn();

  // One that is drawn before it has come in comes at once, and whole, however little of it is drawn.
  Seconds(21);
  store.Update();
  PreloadAtlas("board");
  store.Update();
  const GpuTexture* drawn = store.Find(pages.front(), 0.1f);
  ASSERT_NE(drawn, nullptr);
  EXPECT_EQ(drawn->Size().y,
            AtlasIndex::Get().Pages().at(pages.front().index).size.y * ArtPercentFor(Screen::Size()) / 100);
  EXPECT_TRUE(store.Holds(pages.front()));
}

TEST_F(RunTest, PreloadedPagesComeInTheSpareTimeBetweenFramesAndStillComeWhereThereIsNone) {
  Window window({.offscreen = true});
  TextureStore store(window);
  const std::vector<TextureId> pages = BoardPages();
  const auto held = [&] { return std::ranges::count_if(pages, [&](TextureId id) { return store.Holds(id); }); };

  PreloadAtlas("board");
  store.Update();
  for (int frame = 0; frame < 600 && held() < std::ssize(pages); ++frame) {
    const std::ptrdiff_t before = held();
    store.Update();
    EXPECT_EQ(held(), before) << "The frame itself brings nothing in, once the time between frames is given";
    store.UseSpareTime(1);
  }
  EXPECT_EQ(held(), std::ssize(pages));

  // Spare time is counted as it passes, although the run's clock stands still within a frame: a moment brings one
  // piece, and a page comes in over several.
  Seconds(21);
  store.Update();
  ASSERT_EQ(held(), 0);
  PreloadAtlas("board");
  store.Update();
  int moments = 0;
  for (; moments < 6000 && held() < std::ssize(pages); ++moments) {
    const std::ptrdiff_t before = held();
    store.Update();
    store.UseSpareTime(1e-6);
    EXPECT_LE(held(), before + 1);
  }
  EXPECT_EQ(held(), std::ssize(pages));
  EXPECT_GT(moments, 2 * std::ssize(pages));

  // A window that never has a moment to spare still gets them, a piece every few frames.
  Seconds(21);
  store.Update();
  ASSERT_EQ(held(), 0);
  PreloadAtlas("board");
  int frames = 0;
  for (; frames < 6000 && held() < std::ssize(pages); ++frames) {
    store.Update();
    store.UseSpareTime(0);
  }
  EXPECT_EQ(held(), std::ssize(pages));
  EXPECT_GT(frames, 6 * std::ssize(pages)) << "Not in every frame";
}

TEST_F(RunTest, AWindowWithNoTimeToSpareCountsTheFramesBeforeAForcedPieceFromWhenItWaits) {
  const auto framesToFirstPage = [&](int idleFrames) {
    Restart();
    Window window({.offscreen = true});
    TextureStore store(window);
    const std::vector<TextureId> pages = BoardPages();
    const auto anyHeld = [&] { return std::ranges::any_of(pages, [&](TextureId id) { return store.Holds(id); }); };
    for (int frame = 0; frame < idleFrames; ++frame) {
      store.Update();
      store.UseSpareTime(0);
    }
    PreloadAtlas("board");
    int frames = 0;
    for (; frames < 1000 && !anyHeld(); ++frames) {
      store.Update();
      store.UseSpareTime(0);
    }
    return frames;
  };
  const int fresh = framesToFirstPage(0);
  EXPECT_GT(fresh, 6);
  EXPECT_EQ(framesToFirstPage(30), fresh) << "Frames with nothing waiting are not counted";
}

TEST_F(RunTest, APreloadedPageComesInAloneAndAnUnknownSpriteIsNoError) {
  Window window({.offscreen = true});
  TextureStore store(window);
  const TextureId wanted = AtlasIndex::Get().Find("story/chest/base")->texture;
  const auto heldOfItsAtlas = [&] {
    int held = 0;
    for (int index = 0; index < std::ssize(AtlasIndex::Get().Pages()); ++index) {
      held += AtlasIndex::Get().Pages()[index].atlas == "story" && store.Holds({TextureId::Kind::AtlasPage, index});
    }
    return held;
  };
  PreloadPageOf("story/no_such_picture");
  PreloadPageOf("story/chest/base");
  for (int frame = 0; frame < 60 && !store.Holds(wanted); ++frame) store.Update();
  EXPECT_TRUE(store.Holds(wanted));
  for (int frame = 0; frame < 60; ++frame) store.Update();
  EXPECT_EQ(heldOfItsAtlas(), 1) << "None of the atlas's other pages";
}

}  // namespace
}  // namespace tavrin
