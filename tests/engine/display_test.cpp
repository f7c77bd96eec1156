#include "engine/render/display.h"

#include "engine/render/atlas_index.h"
#include "engine/render/atlas_pages.h"
#include "engine/render/atlas_preloads.h"
#include "engine/render/quad_renderer.h"
#include "engine/render/screen.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/texture_store.h"
#include "engine/text/glyph_cache.h"
#include "engine/text/glyph_textures.h"
#include "engine/text/shaper.h"
#include "engine/text/text_renderer.h"
#include "support/run_test.h"

namespace tavrin {
namespace {

MATCHER_P(Shows, rgb, "") {
  const Rgba wanted = ToRgba(Color::Hex(rgb));
  return std::ranges::equal(arg, wanted, [](int a, int b) { return std::abs(a - b) <= 3; });
}

/// A window with bars at its sides, whose 300x400 screen shows 100 pixels to a unit on blue.
class DisplayTest : public RunTest {
 protected:
  DisplayTest() {
    root.Add<Camera>({.orthographicSize = 2, .background = Color::Hex(0x0000FF), .cullingMask = MaskOf(0)});
  }

  Rgba At(Vector2 world) const { return shot.At(250 + RoundToInt(world.x * 100), 200 - RoundToInt(world.y * 100)); }

  /// Four large layers side by side, under a dimmer over all of the screen.
  struct DimmedLayers {
    std::vector<Object*> layers;
    QuadRenderer* dimmer = nullptr;

    /// Moves them all aside by `shift`.
    void Place(float shift) const {
      for (int i = 0; i < 4; ++i) layers[i]->SetLocalPosition({shift - 0.4f + 0.25f * i, 0.15f * (i % 2)});
    }
  };

  DimmedLayers AddDimmedLayers() {
    DimmedLayers scene;
    for (int i = 0; i < 4; ++i) {
      Object& layer = AddSprite(root, "board/pattern/stars_straight").GetObject();
      layer.SetLocalScale(3.5f);
      layer.Get<SpriteRenderer>().SetSortingOrder(-4);
      scene.layers.push_back(&layer);
    }
    scene.dimmer = &root.AddChild("Dimmer").Add<QuadRenderer>();
    scene.dimmer->GetObject().SetLocalScale(10);
    return scene;
  }

  /// Draws frame `n`, in which the dimmer fades in over 50 frames and starts again, and checks that the picture is
  /// what drawing it all afresh gives.
  Display::DrawnPixels DrawFading(const DimmedLayers& scene, int n) {
    SCOPED_TRACE(n);
    scene.dimmer->SetColor(Color::Black().WithAlpha(0.01f * (n % 50)));
    shot = display.Capture();
    const Display::DrawnPixels drawn = display.LastDrawnPixels();
    EXPECT_TRUE(shot.pixels == display.CaptureAllAgain().pixels);
    return drawn;
  }

  Display display{{.size = Vector2Int(500, 400), .offscreen = true}};
  Object& root = Object::Create("Root");
  Bitmap shot;
};

TEST_F(DisplayTest, LetterboxesAndShowsWhatACameraDrewIntoATexture) {
  EXPECT_EQ(Screen::Size(), Vector2Int(300, 400));
  const RenderTexture texture({64, 64});
  root.AddChild("Camera").Add<Camera>({.orthographicSize = 1, .cullingMask = MaskOf(1)}).SetTargetTexture(texture);
  auto& caster = root.AddChild("Caster", {0.5f, 0.5f}).Add<QuadRenderer>();
  caster.GetObject().SetLayer(1);
  caster.SetColor(Color::White().WithAlpha(0.5f));
  auto& quad = root.AddChild("Quad").Add<QuadRenderer>();
  quad.SetTexture(texture);
  quad.SetColor(Color::Hex(0xFF0000));
  quad.GetObject().SetLocalScale(4);

  shot = display.Capture();
  EXPECT_THAT(At({1, 1}), Shows(0x800080));
  EXPECT_THAT(At({1, -1}), Shows(0x0000FF));
  EXPECT_THAT(At({-1, 1}), Shows(0x0000FF));
  EXPECT_EQ(At({1.8f, 1}), At({-1.8f, -1})) << "Nothing is drawn on the bars";
  EXPECT_THAT(At({1.8f, 1}), testing::Not(Shows(0x0000FF)));
}

TEST_F(DisplayTest, PaleArtHasNoDarkFringeAndTextIsDrawn) {
  root.Get<Camera>().SetBackgroundColor(Color::White());
  Object& stars = AddSprite(root, "board/pattern/stars_straight").GetObject();
  stars.SetLocalScale(2.7f);
  stars.SetLocalRotation(20);
  shot = display.Capture();
  EXPECT_EQ(display.DrawCallCount(), 2) << "The screen between the bars, and the sprite";
  for (float x = -1.4f; x < 1.4f; x += 0.01f) ASSERT_THAT(At({x, 0}), Shows(0xFFFFFF)) << x;

  stars.Get<SpriteRenderer>().SetColor(Color::Hex(0x00FF00));
  root.AddChild("Text", {0, -1.2f}).Add<TextRenderer>("I", TextStyle{.size = 200, .color = Color::Hex(0xFF0000)});
  shot = display.Capture();
  EXPECT_THAT(shot.pixels, testing::Contains(testing::Truly([](Rgba p) { return p[0] < 128 && p[1] > 240; })));
  EXPECT_THAT(At({0, -1.2f}), Shows(0xFF0000));
}

TEST_F(DisplayTest, AnOpaqueShapeOverAllOfTheScreenIsDrawnByTheClear) {
  // Under a sprite: a red quad of the screen's size, one a pixel short of it at the top and the bottom, and one that
  // is not quite opaque. Only the first may be left to the clear, and the top row shows what is under the others.
  auto& cover = root.AddChild("Cover").Add<QuadRenderer>();
  cover.SetSortingOrder(-1);
  AddSprite(root, "board/pattern/stars_straight");
  struct Case {
    Vector2 scale;
    float alpha;
    int drawCalls;
    std::uint32_t topRow;
  };
  std::uint32_t background = 0x0000FF;
  for (const Case& test :
       {Case{{3, 4}, 1, 2, 0xFF0000}, Case{{3, 3.98f}, 1, 3, 0x0000FF}, Case{{3, 4}, 0.5f, 3, 0x800080}}) {
    SCOPED_TRACE(testing::Message() << test.scale.y << " high, alpha " << test.alpha);
    cover.GetObject().SetLocalScale(test.scale);
    cover.SetColor(Color::Hex(0xFF0000).WithAlpha(test.alpha));
    // On another background all of the picture is drawn again.
    root.Get<Camera>().SetBackgroundColor(Color::Hex(background--));
    shot = display.Capture();
    EXPECT_EQ(display.DrawCallCount(), test.drawCalls) << "The screen between the bars, the cover and the sprite";
    const Bitmap whole = display.CaptureAllAgain();
    EXPECT_THAT(whole.At(250, 0), Shows(test.topRow));
    EXPECT_TRUE(whole.pixels == shot.pixels) << "A part drawn again shows what the whole does";
  }
}

TEST_F(DisplayTest, AFrameThatRedrawsWhatChangedShowsWhatARedrawOfAllWould) {
  // A sprite that turns and moves over another and under solid ones, a quad that fades, and a text that changes and
  // changes places in the order of drawing. Once the sprite under them has stood still for a while, it is copied in
  // from a picture of its own, which is drawn again where it grows.
  Object& under = AddSprite(root, "board/pattern/stars_straight").GetObject();
  under.SetLocalScale(1.5f);
  under.Get<SpriteRenderer>().SetSortingOrder(-2);
  SpriteRenderer& mover = AddSprite(root, "board/pattern/stars_straight");
  auto& cover = root.AddChild("Cover", {0.2f, 0.5f}).Add<QuadRenderer>();
  cover.SetColor(Color::Hex(0x808000));
  AddSprite(root, "town/buildings/station").GetObject().SetLocalPosition({-0.6f, 0.1f});
  auto& quad = root.AddChild("Quad", {-0.8f, -1.2f}).Add<QuadRenderer>();
  quad.GetObject().SetLocalScale(0.6f);
  auto& text =
      root.AddChild("Text", {0.6f, 1.3f}).Add<TextRenderer>("0", TextStyle{.size = 60, .color = Color::Hex(0xFF0000)});
  const auto step = [&](int frame) {
    mover.GetObject().SetLocalPosition({0.05f * frame - 0.7f, 0.031f * frame});
    mover.GetObject().SetLocalRotation(7.3f * frame);
    quad.SetColor(Color::Hex(0x00FF00).WithAlpha(0.1f + 0.05f * (frame % 10)));
    text.SetText(std::to_string(frame / 3));
    text.SetSortingOrder(frame % 2 == 0 ? -1 : 1);
    under.SetLocalScale(frame < 20 ? 1.5f : 1.6f);
  };

  double redrawn = 0;
  int copied = 0;
  for (int frame = 0; frame < 30; ++frame) {
    SCOPED_TRACE(frame);
    step(frame);
    shot = display.Capture();
    redrawn += display.RedrawnShare();
    copied += display.StillShapes() > 0;
    const Bitmap whole = display.CaptureAllAgain();
    ASSERT_EQ(display.RedrawnShare(), 1);
    ASSERT_TRUE(shot.pixels == whole.pixels);
  }
  EXPECT_LT(redrawn / 30, 0.5) << "Most frames drew only a part again";
  EXPECT_GT(redrawn, 0);
  EXPECT_GT(copied, 15);
}

TEST_F(DisplayTest, UnderADimmerFadingOverAllOfItWhatStandsStillIsCopiedIn) {
  // As where a popup opens over the town: a small sprite turns under layers of large ones that stand still, all under a
  // dimmer that fades in over the whole screen, so that each frame is drawn again all over.
  SpriteRenderer& turning = AddSprite(root, "town/buildings/station");
  turning.GetObject().SetLocalScale(0.15f);
  turning.SetSortingOrder(-4);
  for (int i = 0; i < 6; ++i) {
    Object& still = AddSprite(root, "board/pattern/stars_straight").GetObject();
    still.SetLocalPosition({-0.3f + 0.12f * i, 0.1f * (i % 3) - 0.1f});
    still.SetLocalScale(3);
    still.Get<SpriteRenderer>().SetSortingOrder(-3);
  }
  auto& dimmer = root.AddChild("Dimmer").Add<QuadRenderer>();
  dimmer.GetObject().SetLocalScale(10);
  auto& panel = root.AddChild("Panel", {0, 0.6f}).Add<QuadRenderer>();
  panel.SetColor(Color::Hex(0xE0C080));

  int copied = 0;
  for (int frame = 0; frame < 20; ++frame) {
    SCOPED_TRACE(frame);
    turning.GetObject().SetLocalRotation(9.0f * frame);
    dimmer.SetColor(Color::Black().WithAlpha(0.03f * frame));
    panel.GetObject().SetLocalScale(0.5f + 0.05f * frame);
    shot = display.Capture();
    ASSERT_EQ(display.RedrawnShare(), 1);
    copied += display.StillShapes() > 0;
    ASSERT_TRUE(shot.pixels == display.CaptureAllAgain().pixels);
  }
  EXPECT_GT(copied, 10) << "Most frames copied in what stands still";
}

TEST_F(DisplayTest, WhereASolidShapeHidesWhatStandsStillItIsNotCopiedIn) {
  // As where a popup's opaque panel stands over the town under a dimmer that fades in: what stands still beneath is
  // copied in all over the screen, but for the 200x150 pixels that the panel hides, and only if it is opaque.
  Object& under = AddSprite(root, "board/pattern/stars_straight").GetObject();
  under.SetLocalScale(40);
  auto& dimmer = root.AddChild("Dimmer").Add<QuadRenderer>();
  dimmer.GetObject().SetLocalScale(10);
  auto& panel = root.AddChild("Panel", {0, 0.5f}).Add<QuadRenderer>();
  panel.GetObject().SetLocalScale({2, 1.5f});
  for (const auto& [alpha, copiedShare] : {std::pair(1.0f, 0.75), std::pair(0.99f, 1.0)}) {
    SCOPED_TRACE(alpha);
    panel.SetColor(Color::Hex(0xE0C080).WithAlpha(alpha));
    int copied = 0;
    for (int frame = 0; frame < 20; ++frame) {
      SCOPED_TRACE(frame);
      dimmer.SetColor(Color::Black().WithAlpha(0.02f + 0.03f * frame));
      // What it holds is copied in from the next frame on.
      const bool copies = display.StillShapes() > 0;
      shot = display.Capture();
      if (copies) {
        ++copied;
        EXPECT_NEAR(display.CopiedShare(), copiedShare, 1e-9);
      }
      ASSERT_TRUE(shot.pixels == display.CaptureAllAgain().pixels);
    }
    EXPECT_GT(copied, 10);
  }
}

TEST_F(DisplayTest, ShapesThatComeToStandStillJoinTheCopiedPictureWithEveryPixelKept) {
  // Under a dimmer fading over all of it, a sprite moves over layers that stand still and then stops, so that the
  // copied picture comes to hold it too, over what it held; another keeps turning above them all.
  for (int i = 0; i < 4; ++i) {
    Object& still = AddSprite(root, "board/pattern/stars_straight").GetObject();
    still.SetLocalPosition({-0.4f + 0.25f * i, 0.15f * (i % 2)});
    still.SetLocalScale(2.5f);
    still.Get<SpriteRenderer>().SetSortingOrder(-4);
  }
  SpriteRenderer& mover = AddSprite(root, "town/buildings/station");
  mover.SetSortingOrder(-3);
  mover.SetColor(Color::White().WithAlpha(0.7f));
  SpriteRenderer& turning = AddSprite(root, "board/pattern/stars_straight");
  turning.SetSortingOrder(-2);
  turning.GetObject().SetLocalScale(0.4f);
  auto& dimmer = root.AddChild("Dimmer").Add<QuadRenderer>();
  dimmer.GetObject().SetLocalScale(10);

  std::size_t held = 0;
  int deeper = 0;
  for (int frame = 0; frame < 60; ++frame) {
    SCOPED_TRACE(frame);
    mover.GetObject().SetLocalPosition({0.02f * std::min(frame, 12) - 0.3f, 0.2f});
    turning.GetObject().SetLocalRotation(11.0f * frame);
    dimmer.SetColor(Color::Black().WithAlpha(0.01f * frame));
    shot = display.Capture();
    deeper += held > 0 && display.StillShapes() > held;
    held = display.StillShapes();
    ASSERT_TRUE(shot.pixels == display.CaptureAllAgain().pixels);
  }
  EXPECT_GT(deeper, 0) << "The copied picture came to hold more shapes than it did";
}

TEST_F(DisplayTest, WhereANewScreenTakesThePlaceOfTheCopiedShapesTheyAreDrawnOnTheWindowAndTheCopiesStartOver) {
  // Under a dimmer fading over all of it, large layers stand still and are copied in; then they all move at once, as
  // a new board comes in the place of the last, and later one small sprite among them turns, as on a board in play.
  const DimmedLayers scene = AddDimmedLayers();
  SpriteRenderer& turning = AddSprite(root, "board/pattern/stars_straight");
  turning.SetSortingOrder(-3);
  turning.GetObject().SetLocalScale(0.3f);

  scene.Place(0);
  Display::DrawnPixels drawn;
  const auto frame = [&](int n) { drawn = DrawFading(scene, n); };
  for (int n = 0; n < 40; ++n) frame(n);
  ASSERT_GT(display.StillShapes(), 0u);
  ASSERT_GT(drawn.copied, 0);

  scene.Place(0.3f);
  frame(40);
  EXPECT_EQ(drawn.still, 0) << "The copied picture was not drawn again";
  EXPECT_EQ(drawn.copied, 0);
  EXPECT_GT(drawn.window, 0);

  for (int n = 41; n < 90; ++n) {
    turning.GetObject().SetLocalRotation(n >= 60 ? 9.0f * n : 0);
    frame(n);
    if (n >= 70) EXPECT_GT(drawn.copied, 0) << "The new screen's shapes are copied in, and an animation leaves them be";
  }
}

TEST_F(DisplayTest, ShapesThatComeBeforeAllWhenNoneIsCopiedAreDrawnOnTheWindowNotOnTheCopiedPicture) {
  // Under a dimmer fading over all of it, layers stand still and are copied in; then they move in every frame, as a
  // level's cover sweeps over the screen, so that none is copied; then they stand again, and a new board comes in
  // under them all.
  const DimmedLayers scene = AddDimmedLayers();
  Display::DrawnPixels drawn;
  const auto frame = [&](int n) { drawn = DrawFading(scene, n); };
  scene.Place(0);
  for (int n = 0; n < 40; ++n) frame(n);
  ASSERT_GT(display.StillShapes(), 0u);
  for (int n = 40; n < 50; ++n) {
    scene.Place(0.02f * (n - 39));
    frame(n);
  }
  ASSERT_EQ(display.StillShapes(), 0u);

  for (int i = 0; i < 3; ++i) {
    Object& board = AddSprite(root, "board/pattern/stars_straight").GetObject();
    board.SetLocalPosition({0.3f * i - 0.3f, -0.2f});
    board.Get<SpriteRenderer>().SetSortingOrder(-5);
  }
  frame(50);
  EXPECT_EQ(drawn.still, 0) << "The new board was not taken into the copied picture at once";
  EXPECT_EQ(drawn.copied, 0);
  for (int n = 51; n < 90; ++n) frame(n);
  EXPECT_GT(drawn.copied, 0) << "Once it stands, what stands still is copied in again";
}

TEST_F(DisplayTest, LargeShapesThatComeToStandStillJoinTheCopiedPictureAFewInAFrame) {
  // Under a dimmer fading over all of it, layers over all of the screen slide and then stop at once. Drawing them all
  // over the copied picture in one frame would make that frame late, so they join it over several frames: these are
  // so large that it takes one in each.
  std::vector<Object*> layers;
  for (int i = 0; i < 6; ++i) {
    SpriteRenderer& layer = AddSprite(root, "board/pattern/stars_straight");
    layer.GetObject().SetLocalScale(40);
    layer.SetColor(Color::White().WithAlpha(0.3f));
    layer.SetSortingOrder(-2);
    layers.push_back(&layer.GetObject());
  }
  auto& dimmer = root.AddChild("Dimmer").Add<QuadRenderer>();
  dimmer.GetObject().SetLocalScale(10);

  std::size_t held = 0;
  std::size_t mostJoined = 0;
  for (int frame = 0; frame < 60; ++frame) {
    SCOPED_TRACE(frame);
    for (std::size_t i = 0; i < layers.size(); ++i)
      layers[i]->SetLocalPosition({0.01f * static_cast<float>(std::min(frame, 10) * (i + 1)), 0});
    dimmer.SetColor(Color::Black().WithAlpha(0.01f * frame));
    shot = display.Capture();
    mostJoined = std::max(mostJoined, display.StillShapes() - std::min(held, display.StillShapes()));
    held = display.StillShapes();
    ASSERT_TRUE(shot.pixels == display.CaptureAllAgain().pixels);
  }
  EXPECT_EQ(held, layers.size()) << "All of them came to be copied in";
  EXPECT_EQ(mostJoined, 1u);
}

TEST_F(DisplayTest, TheCopiedPictureKeepsADimmerThatStandsStillAsSparksUnderItComeAndGo) {
  // As where a score shows over a train's trail: under a dimmer that stands still, sparks drawn anew in each frame come
  // and go, one to three of them, and over it a panel grows. The copied picture comes to hold all up to the dimmer,
  // and keeps it wherever it falls in the order of drawing.
  Object& under = AddSprite(root, "board/pattern/stars_straight").GetObject();
  under.SetLocalScale(3);
  under.Get<SpriteRenderer>().SetSortingOrder(-3);
  std::vector<QuadRenderer*> sparks;
  for (int i = 0; i < 3; ++i) {
    auto& spark = root.AddChild("Spark").Add<QuadRenderer>();
    spark.GetObject().SetLocalScale(0.04f);
    spark.SetSortingOrder(-2);
    sparks.push_back(&spark);
  }
  auto& dimmer = root.AddChild("Dimmer").Add<QuadRenderer>();
  dimmer.GetObject().SetLocalScale(10);
  dimmer.SetColor(Color::Black().WithAlpha(0.5f));
  auto& panel = root.AddChild("Panel").Add<QuadRenderer>();
  panel.SetColor(Color::Hex(0xE0C080).WithAlpha(0.8f));

  std::vector<std::size_t> held;
  for (int frame = 0; frame < 60; ++frame) {
    SCOPED_TRACE(frame);
    const int count = 1 + frame % 3;
    for (int i = 0; i < 3; ++i) {
      sparks[i]->GetObject().SetActive(i < count);
      sparks[i]->GetObject().SetLocalPosition({-1.0f + 0.2f * i + 0.01f * (frame % 4), -1.5f});
    }
    panel.GetObject().SetLocalScale(1 + 0.02f * (frame % 20));
    shot = display.Capture();
    if (frame >= 40) held.push_back(display.StillShapes() - count);
    ASSERT_TRUE(shot.pixels == display.CaptureAllAgain().pixels);
  }
  EXPECT_THAT(held, testing::Each(2u)) << "The sprite under them, the sparks and the dimmer";
}

TEST_F(DisplayTest, WhatASolidShapeHidesIsLeftOutOfAWholeRedraw) {
  Object& under = AddSprite(root, "board/pattern/stars_straight").GetObject();
  under.SetLocalScale(2);
  auto& cover = root.AddChild("Cover").Add<QuadRenderer>();
  cover.SetColor(Color::Hex(0x808000));
  cover.GetObject().SetLocalScale(5);
  cover.SetSortingOrder(1);
  shot = display.Capture();
  EXPECT_EQ(display.DrawCallCount(), 2) << "The screen between the bars, and the cover";
  EXPECT_TRUE(shot.pixels == display.CaptureAllAgain().pixels);
  EXPECT_EQ(display.DrawCallCount(), 3) << "And the sprite under it";
  EXPECT_THAT(At({0, 0}), Shows(0x808000));
}

TEST_F(DisplayTest, AFrameCountsThePixelsThatItDrawsWhereItDrawsThem) {
  // A see-through quad of 50x50 pixels over one of 200x200: where the small one changes, the large one is drawn again
  // on the window all over the part drawn again, and the small one over its own pixels; in a frame like the last,
  // nothing is drawn anywhere.
  root.AddChild("Large").Add<QuadRenderer>().GetObject().SetLocalScale(2);
  auto& small = root.AddChild("Small", {0.25f, 0.25f}).Add<QuadRenderer>();
  small.GetObject().SetLocalScale(0.5f);
  small.SetSortingOrder(1);
  small.SetColor(Color::White().WithAlpha(0.5f));
  display.Capture();
  display.Capture();
  const auto counted = [&] {
    const Display::DrawnPixels pixels = display.LastDrawnPixels();
    return std::array{pixels.still, pixels.stillUnderChanges, pixels.copied, pixels.window};
  };
  EXPECT_THAT(counted(), testing::Each(0));
  small.SetColor(Color::Hex(0xFF0000).WithAlpha(0.5f));
  display.Capture();
  ASSERT_EQ(display.StillShapes(), 0u);
  const auto redrawn = std::llround(display.RedrawnShare() * 300 * 400);
  EXPECT_GT(redrawn, 2500);
  EXPECT_THAT(counted(), testing::ElementsAre(0, 0, 0, 2500 + redrawn));
  display.Capture();
  EXPECT_THAT(counted(), testing::Each(0));
}

TEST_F(DisplayTest, AFrameSaysWhetherItDrewOnTheWindowSinceTheLastWasShown) {
  auto& quad = root.AddChild("Quad").Add<QuadRenderer>();
  const RenderTexture texture({64, 64});
  root.AddChild("Camera").Add<Camera>({.orthographicSize = 1, .cullingMask = MaskOf(1)}).SetTargetTexture(texture);
  auto& caster = root.AddChild("Caster").Add<QuadRenderer>();
  caster.GetObject().SetLayer(1);
  const auto drew = [&] {
    display.DrawUnshown();
    const bool drewOnWindow = display.DrewOnWindow();
    display.Show();
    return drewOnWindow;
  };
  EXPECT_TRUE(drew());
  EXPECT_FALSE(drew()) << "Nothing changed";
  quad.SetColor(Color::Hex(0xFF0000));
  EXPECT_TRUE(drew());
  // Drawing into a camera's texture that nothing on the screen shows is not drawing on the window.
  caster.SetColor(Color::Hex(0x00FF00));
  EXPECT_FALSE(drew());
}

/// A grid of cells, each with a tint of its own, of one picture drawn through its texture or as a plain colour.
class TintedCells final : public Renderer {
 public:
  TintedCells(Sprite picture, bool plain) : picture(picture), plain(plain) {}

  void Draw(DrawList& list) override {
    const SpriteInfo& info = picture.Info();
    for (int row = 0; row < 20; ++row) {
      for (int column = 0; column < 14; ++column) {
        const int n = row * 14 + column;
        const Color tint{static_cast<float>(n % 7) / 6, static_cast<float>(n % 13) / 12.5f,
                         1 - static_cast<float>(n % 5) / 4.3f, static_cast<float>(n) / 279};
        const Rect cell = Rect::Around(
            {0.2f * static_cast<float>(column) - 1.3f, 0.2f * static_cast<float>(row) - 1.9f}, {0.17f, 0.17f});
        if (plain) {
          list.AddPlainQuad(cell, tint, *info.plain);
        } else {
          list.AddQuad(info.texture, cell, info.uv, tint);
        }
      }
    }
  }

 private:
  Sprite picture;
  bool plain;
};

TEST_F(DisplayTest, APictureOfOneColourDrawnPlainShowsAsThroughItsTexture) {
  EXPECT_EQ(AtlasIndex::Get().Find("ui/dimmer")->plain, (Rgba{42, 32, 64, 184}));
  EXPECT_EQ(AtlasIndex::Get().Find("ui/shape/white")->plain, (Rgba{255, 255, 255, 255}));
  EXPECT_FALSE(AtlasIndex::Get().Find("board/pattern/stars_straight")->plain);

  // Over art, so that what each tint is blended with differs from pixel to pixel.
  AddSprite(root, "board/pattern/stars_straight").GetObject().SetLocalScale(2.6f);
  for (const char* picture : {"ui/dimmer", "ui/shape/white"}) {
    SCOPED_TRACE(picture);
    Object& textured = root.AddChild("Textured");
    textured.Add<TintedCells>(picture, false);
    const Bitmap throughTexture = display.Capture();
    textured.SetActive(false);
    Object& plain = root.AddChild("Plain");
    plain.Add<TintedCells>(picture, true);
    shot = display.Capture();
    EXPECT_TRUE(shot.pixels == throughTexture.pixels);
    EXPECT_NE(At({-1.3f, -1.9f}), At({1.3f, 1.9f})) << "The tints differ";
    plain.SetActive(false);
  }
}

TEST_F(RunTest, GlyphsCopiedAsTheyComeShowAsThoseCopiedAllAtOnce) {
  // With the time between frames given, the page is held taller ahead of the glyphs that need it.
  for (const double spare : {0.0, 1.0}) {
    SCOPED_TRACE(spare);
    Restart();
    Object& root = Object::Create("Root");
    root.Add<Camera>({.orthographicSize = 2, .background = Color::Hex(0x0000FF), .cullingMask = MaskOf(0)});
    Display display{{.size = Vector2Int(500, 400), .offscreen = true}};
    const std::vector<GlyphCache::Page>& pages = PerRun<GlyphCache>().Pages();
    // A few more sizes in each frame, whose glyphs fill shelf after shelf as the page grows to its full height, and
    // then some more.
    int more = 3;
    Bitmap shot;
    for (int frame = 0; frame < 40 && more > 0; ++frame) {
      if (!pages.empty() && pages[0].height == GlyphCache::kPageSize) --more;
      for (int i = 0; i < 3; ++i) {
        const float size = 12.0f + 9.0f * static_cast<float>(3 * frame + i);
        root.AddChild("Text", {0.9f * static_cast<float>(i) - 0.9f, 1.8f - 0.1f * static_cast<float>(frame)})
            .Add<TextRenderer>("8ag", TextStyle{.size = size, .color = Color::Hex(0xFFFF00)});
      }
      shot = display.Capture();
      display.UseSpareTime(spare);
    }
    ASSERT_EQ(more, 0);
    ASSERT_EQ(pages.size(), 1u);
    Display fresh{{.size = Vector2Int(500, 400), .offscreen = true}};
    EXPECT_TRUE(fresh.Capture().pixels == shot.pixels);
  }
}

/// A glyph cache's pages and their textures, in a window of their own.
class GlyphPagesTest : public RunTest {
 protected:
  /// The rows of the first page's texture.
  int Rows() const { return textures.Find(0)->Size().y; }

  Window window{{.offscreen = true}};
  GlyphCache cache;
  GlyphTextures textures{window};
};

TEST_F(GlyphPagesTest, APageNearlyFullIsHeldTallerInSpareTimeUntilNoGlyphsHaveComeForAWhile) {
  std::vector<ShapedGlyph> glyphs;
  Shape(U"8", Font::ExtraBold, 0, glyphs);
  const GlyphCache::Page* page = nullptr;
  int steps = 40;
  const auto addSize = [&] {
    cache.Get({glyphs[0].face, glyphs[0].index, steps += 8, 0});
    textures.Update(cache);
    page = &cache.Pages().front();
  };
  // Sizes until a page of at least 256 rows is three quarters full.
  do {
    addSize();
  } while (page->height < 256 || page->RowsInUse() * 4 < page->height * 3);
  const int height = page->height;
  const std::uint64_t version = textures.Find(0)->Version();
  textures.UseSpareTime(cache, 0);
  EXPECT_EQ(Rows(), height) << "Not in no time";
  textures.UseSpareTime(cache, 1);
  EXPECT_EQ(Rows(), 2 * height);
  EXPECT_EQ(textures.Find(0)->Version(), version) << "The same texels";
  // The page grows into it.
  while (page->height == height) addSize();
  EXPECT_EQ(Rows(), page->height);
  EXPECT_EQ(textures.Find(0)->Version(), version);

  // Held taller and not grown into for long, it is held in its own rows again, and is not held taller again before
  // more of them are used.
  while (page->RowsInUse() * 4 < page->height * 3) addSize();
  textures.UseSpareTime(cache, 1);
  ASSERT_EQ(Rows(), 2 * page->height);
  Seconds(GlyphTextures::kSecondsToKeepAhead / 2);
  textures.UseSpareTime(cache, 1);
  EXPECT_EQ(Rows(), 2 * page->height);
  // Glyphs that come keep it so for as long again: small ones, until their shelf is full and they take a new one.
  const int ahead = page->height;
  std::vector<ShapedGlyph> more;
  Shape(U"0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz", Font::ExtraBold, 0, more);
  const int before = page->RowsInUse();
  for (std::size_t next = 0; page->RowsInUse() == before; ++next) {
    ASSERT_LT(next, more.size());
    cache.Get({more[next].face, more[next].index, 48, 0});
    textures.Update(cache);
    page = &cache.Pages().front();
  }
  ASSERT_EQ(page->height, ahead);
  textures.UseSpareTime(cache, 1);
  Seconds(GlyphTextures::kSecondsToKeepAhead * 3 / 4);
  textures.UseSpareTime(cache, 1);
  EXPECT_EQ(Rows(), 2 * page->height);
  Seconds(GlyphTextures::kSecondsToKeepAhead);
  textures.UseSpareTime(cache, 1);
  EXPECT_EQ(Rows(), page->height);
  textures.UseSpareTime(cache, 1);
  EXPECT_EQ(Rows(), page->height);
  for (const int before = page->RowsInUse(); page->RowsInUse() == before;) addSize();
  textures.UseSpareTime(cache, 1);
  EXPECT_EQ(Rows(), page->height == GlyphCache::kPageSize ? page->height : 2 * page->height);
}

TEST_F(GlyphPagesTest, APageLaidOutAnewNearlyFullIsHeldTallerOnlyOnceMoreGlyphsCome) {
  std::vector<ShapedGlyph> glyphs;
  Shape(U"ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789", Font::ExtraBold, 0, glyphs);
  const auto page = [&]() -> const GlyphCache::Page& { return cache.Pages().front(); };
  // Each size fills shelves across the page, so that moved together they take as many rows as before.
  const auto use = [&](int steps) {
    for (const ShapedGlyph& glyph : glyphs) cache.Get({glyph.face, glyph.index, steps, 0});
    textures.Update(cache);
  };
  std::vector<int> kept;
  do {
    kept.push_back(kept.empty() ? 120 : kept.back() + 4);
    use(kept.back());
  } while (page().height < 256 || page().RowsInUse() * 4 < page().height * 3);
  const int height = page().height;
  // Sizes shown for a moment take the page to twice its rows; then only the others are shown.
  for (int steps = 400; page().height == height; steps += 4) use(steps);
  Seconds(GlyphCache::kSecondsToKeepUnused + 1);
  for (const int steps : kept) use(steps);
  const std::uint64_t layout = page().layout;
  for (int frame = 0; frame < 60 && page().layout == layout; ++frame) cache.Trim();
  textures.Update(cache);
  ASSERT_NE(page().layout, layout) << "Moved together";
  ASSERT_EQ(page().height, height);
  ASSERT_GE(page().RowsInUse() * 4, height * 3) << "Nearly full";
  textures.UseSpareTime(cache, 1);
  EXPECT_EQ(Rows(), height) << "None came";
  use(kept.back() + 4);
  ASSERT_EQ(page().height, height);
  textures.UseSpareTime(cache, 1);
  EXPECT_EQ(Rows(), 2 * height);
}

TEST_F(RunTest, WhatComesOnAPartOfATextureThatWasNotDrawnRedrawsNothingElseOfIt) {
  // A picture that comes in the second frame, from texels of its texture that nothing drew before: the frame draws as
  // much with another picture from the texture standing still far from it as without it, and shows what drawing all
  // afresh would.
  struct Case {
    const char* name;
    std::function<Object&(Object& root)> standing;
    std::function<Object&(Object& root)> coming;
  };
  const auto text = [](Vector2 at, float size) {
    return [at, size](Object& root) -> Object& {
      return root.AddChild("Text", at)
          .Add<TextRenderer>("8ag", TextStyle{.size = size, .color = Color::Hex(0xFFFF00)})
          .GetObject();
    };
  };
  const auto sprite = [](std::string_view name, Vector2 at) {
    return [name, at](Object& root) -> Object& {
      Object& object = AddSprite(root, name).GetObject();
      object.SetLocalPosition(at);
      object.SetLocalScale(0.3f);
      return object;
    };
  };
  const std::vector<Case> cases{
      {"glyphs beside those on the page", text({-0.9f, 1.6f}, 20), text({0.6f, -1.5f}, 24)},
      {"glyphs that the page grows for", text({-0.9f, 1.6f}, 20), text({0.2f, -1.2f}, 140)},
      {"rows of an atlas page that no one drew", sprite("town/buildings/station", {-0.4f, 0.9f}),
       sprite("town/land/hills_near", {0.3f, -1.1f})},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.name);
    const auto drawn = [&](bool withStanding) {
      Restart();
      Object& top = Object::Create("Top");
      top.Add<Camera>({.orthographicSize = 2, .background = Color::White(), .cullingMask = MaskOf(0)});
      if (withStanding) each.standing(top);
      Display window{{.size = Vector2Int(500, 400), .offscreen = true}};
      window.Capture();
      window.Capture();
      each.coming(top);
      const Bitmap shot = window.Capture();
      const long long pixels = window.LastDrawnPixels().window;
      EXPECT_TRUE(shot.pixels == window.CaptureAllAgain().pixels);
      return pixels;
    };
    const long long alone = drawn(false);
    EXPECT_GT(alone, 0);
    EXPECT_EQ(drawn(true), alone);
  }
}

TEST_F(DisplayTest, APageHeldOnlyAtItsTopShowsAsTheWholePageDoes) {
  root.Get<Camera>().SetBackgroundColor(Color::White());
  Object& bundle = AddSprite(root, "story/store/starter_bundle").GetObject();
  bundle.SetLocalScale(0.77f);
  bundle.SetLocalRotation(13);
  const Bitmap top = display.Capture();
  // A picture from the bottom of its page grows it, and is gone again.
  Object& train = AddSprite(root, "story/train").GetObject();
  display.Capture();
  train.SetActive(false);
  display.Capture();
  EXPECT_TRUE(display.CaptureAllAgain().pixels == top.pixels);
}

TEST_F(DisplayTest, APageWrittenOnlyWhereItIsDrawnShowsAsTheWholePageDoes) {
  root.Get<Camera>().SetBackgroundColor(Color::White());
  // Far apart on their page, which nothing preloads.
  Object& station = AddSprite(root, "town/buildings/station").GetObject();
  station.SetLocalPosition({-0.4f, 0.9f});
  station.SetLocalScale(0.31f);
  station.SetLocalRotation(9);
  Object& hills = AddSprite(root, "town/land/hills_near").GetObject();
  hills.SetLocalPosition({0.3f, -1.1f});
  hills.SetLocalScale(0.27f);
  const Bitmap first = display.Capture();
  // Rows undrawn for twenty seconds are let go, and written again when they are drawn again.
  hills.SetActive(false);
  for (int frame = 0; frame <= 21 * 60; ++frame) {
    Frames();
    display.DrawUnshown();
  }
  hills.SetActive(true);
  display.Capture();
  const Bitmap again = display.CaptureAllAgain();

  PreloadAtlas("town");
  Display whole{{.size = Vector2Int(500, 400), .offscreen = true}};
  const Bitmap reference = whole.Capture();
  EXPECT_TRUE(first.pixels == reference.pixels);
  EXPECT_TRUE(again.pixels == reference.pixels);
}

TEST_F(DisplayTest, APageUnpackedAheadShowsAsItsFileDoesAndIsTakenOnceAtItsSize) {
  root.Get<Camera>().SetBackgroundColor(Color::White());
  // The first picture's page comes whole, as a preloaded one does.
  PreloadAtlas("loading");
  AddSprite(root, "loading/studio_mark").GetObject().SetLocalRotation(11);
  const Bitmap reference = display.Capture();

  const AtlasPage& page = AtlasIndex::Get().Pages().at(AtlasIndex::Get().Find("loading/studio_mark")->texture.index);
  const int percent = ArtPercentFor(Screen::Size());
  const std::filesystem::path& file = page.files.at(percent);
  const Vector2Int size = page.size * percent / 100;
  UnpackedAhead::Unpack(file, size.x);
  EXPECT_FALSE(UnpackedAhead::Take(file, {size.x, size.y / 2})) << "Only a texture of the file's size takes them";
  Display ahead{{.size = Vector2Int(500, 400), .offscreen = true}};
  EXPECT_TRUE(ahead.Capture().pixels == reference.pixels);
  EXPECT_FALSE(UnpackedAhead::Take(file, size)) << "The page took them";

  UnpackedAhead::Unpack(file, size.x);
  UnpackedAhead::Forget();
  EXPECT_FALSE(UnpackedAhead::Take(file, size));
  EXPECT_THROW(UnpackedAhead::Unpack(file.parent_path() / "missing.pixels", size.x), std::runtime_error);
  EXPECT_THROW(UnpackedAhead::Unpack(file, size.x + 1), std::runtime_error) << "Rows of another width";
}

TEST_F(DisplayTest, AWindowThatDoesNotKeepItsPictureDrawsEveryFrameWholeAndShowsTheSame) {
  Display whole{{.size = Vector2Int(500, 400), .offscreen = true, .keepPicture = false}};
  SpriteRenderer& mover = AddSprite(root, "board/pattern/stars_straight");
  AddSprite(root, "town/buildings/station").GetObject().SetLocalPosition({-0.6f, 0.1f});
  for (int frame = 0; frame < 6; ++frame) {
    SCOPED_TRACE(frame);
    mover.GetObject().SetLocalPosition({0.05f * frame - 0.7f, 0.031f * frame});
    shot = display.Capture();
    const Bitmap drawnWhole = whole.Capture();
    EXPECT_EQ(whole.RedrawnShare(), 1);
    if (frame > 0) EXPECT_LT(display.RedrawnShare(), 0.5);
    ASSERT_TRUE(shot.pixels == drawnWhole.pixels);
  }
}

/// Red all over, shown, then blue in one part alone: true if the window finds the red where it is not blue.
bool KeepsRedBesideBlue(Window& window) {
  const PixelRect part{{10, 20}, {30, 50}};
  const Viewport viewport = Viewport::Fit(window.PixelSize());
  const bool kept = window.KeepsPicture();
  window.BeginScreen(viewport, {255, 0, 0, 255});
  window.Finish();
  window.Present();
  // The same canvas, or the same promise, from frame to frame.
  if (window.KeepsPicture() != kept) return false;
  window.BeginScreen(viewport, {0, 0, 255, 255}, std::span(&part, 1));
  const Bitmap picture = window.ReadPixels();
  return picture.At(15, 25) == Rgba{0, 0, 255, 255} && picture.At(50, 100) == Rgba{255, 0, 0, 255};
}

TEST_F(RunTest, AWindowKeepsItsPictureByTheDriversPromiseOrOnACanvasUnlessToldNotTo) {
  // Offscreen, and in a real window where there is a display, which on X11 is drawn through EGL, whose driver is asked.
  for (const bool offscreen : {true, false}) {
    SCOPED_TRACE(offscreen);
    if (!offscreen && !std::getenv("DISPLAY")) continue;
    Window keeping({.size = Vector2Int(90, 160), .offscreen = offscreen});
    ASSERT_TRUE(keeping.KeepsPicture());
    if (offscreen) EXPECT_EQ(keeping.KeepsPictureBy(), KeptPicture::Way::Unshown);
    if (!offscreen) EXPECT_NE(keeping.KeepsPictureBy(), KeptPicture::Way::Unshown);
    EXPECT_TRUE(KeepsRedBesideBlue(keeping));
  }

  EXPECT_FALSE(Window({.size = Vector2Int(90, 160), .offscreen = true, .keepPicture = false}).KeepsPicture());
  setenv("TAVRIN_DRAW_WHOLE_FRAMES", "1", 1);
  EXPECT_FALSE(Window({.size = Vector2Int(90, 160), .offscreen = true}).KeepsPicture());
  unsetenv("TAVRIN_DRAW_WHOLE_FRAMES");
}

TEST(WindowDeathTest, ThroughGlxThereIsNoDriverToAskAndTheCanvasKeepsThePicture) {
  if (!std::getenv("DISPLAY")) GTEST_SKIP() << "No display";
  // In a process of its own, as SDL opens X11 with GLX only once in a process.
  const auto openThroughGlx = [] {
    setenv("SDL_VIDEO_X11_FORCE_EGL", "0", 1);
    Window window({.size = Vector2Int(90, 160)});
    const bool onCanvas = window.KeepsPicture() && window.KeepsPictureBy() == KeptPicture::Way::OnCanvas;
    std::_Exit(onCanvas && KeepsRedBesideBlue(window) ? 0 : 1);
  };
  EXPECT_EXIT(openThroughGlx(), testing::ExitedWithCode(0), "");
}

TEST(WindowDeathTest, ARealWindowNeedsADisplay) {
  const auto openWithoutDisplay = [] {
    for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"}) unsetenv(variable);
    std::_Exit(Guarded([] { Window window({}); }) ? 0 : 1);
  };
  EXPECT_EXIT(openWithoutDisplay(), testing::ExitedWithCode(1), "no display");
}

}  // namespace
}  // namespace tavrin
