#include "engine/render/frame_builder.h"
#include "engine/render/screen.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/sprite_shapes.h"
#include "support/run_test.h"

namespace tavrin {
namespace {

using testing::ElementsAre;

/// Adds its letter to a log when it is drawn.
class Marker final : public Renderer {
 public:
  Marker(std::string& log, char letter, int order, int layer) : Renderer(order, layer), log(log), letter(letter) {}
  void Draw(DrawList&) override { log += letter; }

 private:
  std::string& log;
  char letter;
};

class RenderTest : public RunTest {
 protected:
  RenderTest() { list.Begin({1000, 1000}); }

  Object& Mark(Object& parent, char letter, int order = 0, int layer = 0) {
    return parent.AddChild({letter}).Add<Marker>(log, letter, order, layer).GetObject();
  }
  std::string Drawn() {
    builder.Build();
    return std::exchange(log, {});
  }
  /// The distinct x of all vertices in the list, to the nearest pixel.
  std::set<int> Columns() const {
    std::set<int> columns;
    for (const PixelVertex& vertex : list.Batches()[0].vertices) columns.insert(RoundToInt(vertex.position.x));
    return columns;
  }

  std::string log;
  FrameBuilder builder;
  DrawList list;
  Object& root = Object::Create("Root");
};

TEST_F(RenderTest, SortsByLayerThenOrderThenAgeAndAGroupAsOne) {
  root.Add<Camera>();
  Mark(root, 'h', -5000, 1);
  Object& early = Mark(root, 'b');
  Object& group = root.AddChild("Group");
  group.Add<SortingGroup>();
  Mark(root, 'f');
  Mark(group, 'e', 9000, 5);
  Mark(group, 'c', -9000);
  Object& inner = Mark(group, 'd', 99999);
  inner.Add<SortingGroup>(1);
  Object& mover = Mark(root, 'g', 2);
  Object& last = Mark(root, 'a', -1);
  EXPECT_EQ(Drawn(), "abcdefgh");
  // An unchanged frame keeps its order, and a changed one is sorted again.
  EXPECT_EQ(Drawn(), "abcdefgh");
  last.Get<Marker>().SetSortingOrder(3);
  EXPECT_EQ(Drawn(), "bcdefgah");
  last.Get<Marker>().SetSortingOrder(-1);
  EXPECT_EQ(Drawn(), "abcdefgh");

  // Each change alone is seen: a new parent, then another activity.
  mover.SetParent(&inner);
  EXPECT_EQ(Drawn(), "abcgdefh");
  early.SetActive(false);
  EXPECT_EQ(Drawn(), "acgdefh");

  early.SetActive(true);
  inner.Destroy();
  Frames();
  group.Get<SortingGroup>().SetEnabled(false);
  EXPECT_EQ(Drawn(), "cabfhe");
}

TEST_F(RenderTest, CamerasDrawTheirLayersByDepthAndStack) {
  const auto addCamera = [&](int layer, int depth) -> Camera& {
    Mark(root, static_cast<char>('0' + layer)).SetLayer(layer);
    return root.AddChild("Camera").Add<Camera>({.cullingMask = MaskOf(layer), .depth = depth});
  };
  Camera& top = addCamera(1, 5);
  Camera& overlay = addCamera(2, -1);
  Camera& base = addCamera(3, 0);
  EXPECT_EQ(Drawn(), "231");

  base.AddToStack(overlay);
  base.AddToStack(overlay);
  overlay.SetBackgroundColor(Color::Black());
  EXPECT_EQ(Drawn(), "321");

  top.SetBackgroundColor(Color::White());
  EXPECT_EQ(Drawn(), "1");
}

TEST_F(RenderTest, CameraMapsBetweenWorldAndScreen) {
  Screen::SetSize({400, 800});
  const Camera& camera = root.AddChild("Camera", {10, 20}).Add<Camera>({.orthographicSize = 4});
  EXPECT_EQ(camera.WorldToScreenPoint({11, 23}), Vector2(300, 700));
  EXPECT_LT(glm::distance(camera.ScreenToWorldPoint({0, 0}), Vector2(8, 16)), 1e-4f);
  EXPECT_EQ(camera.View(), (Rect{{8, 16}, {12, 24}}));
}

TEST_F(RenderTest, ShapesShareABatchUnlessSomethingLiesBetweenThem) {
  const auto add = [&](int page, float x) {
    list.AddQuad({TextureId::Kind::AtlasPage, page}, Rect::Around({x, 500}, {100, 100}), {}, {});
  };
  for (const float x : {100, 400, 700, 5000}) {
    add(0, x);
    add(1, x);
  }
  ASSERT_EQ(list.Batches().size(), 2);
  EXPECT_EQ(list.Batches()[0].vertices.size(), 12);

  add(0, 450);
  ASSERT_EQ(list.Batches().size(), 3);
  EXPECT_EQ(list.Batches()[2].texture.index, 0);
}

TEST_F(RenderTest, WhatMovesTooLittleToSeeIsDrawnWhereItWasForAFewFrames) {
  // Each frame draws a square at the map's place, and gives where its far corner went.
  const auto frame = [&](const Affine& map, bool follows = true) {
    list.Begin({1000, 1000}, follows);
    list.SetTransform(map);
    list.AddRect({{0, 0}, {900, 900}}, {});
    return list.Batches()[0].vertices[2].position;
  };
  const auto at = [](float x, float scale = 1) { return Affine{{scale, 0}, {0, scale}, {x, 0}}; };
  // Pixels run down from the top.
  const auto corner = [&](const Affine& map) { return (Affine{{1, 0}, {0, -1}, {0, 1000}} * map).Point({900, 900}); };
  const float slight = DrawList::kSlightMove;
  const int most = DrawList::kMostHeldFrames;

  struct Case {
    const char* motion;
    float step;
    /// Of the frames after the first, those drawn afresh.
    int redrawn;
  };
  for (const Case& motion : {Case{"a slow drift", 0.1f, 5}, Case{"a crawl", 0.01f, 3}, Case{"a run", 2, 20}}) {
    SCOPED_TRACE(motion.motion);
    frame(at(0), false);
    Vector2 shown = frame(at(0));
    int redrawn = 0;
    for (int i = 1; i <= 20; ++i) {
      const Vector2 wanted = corner(at(motion.step * static_cast<float>(i)));
      const Vector2 drawn = frame(at(motion.step * static_cast<float>(i)));
      EXPECT_LT(glm::distance(drawn, wanted), slight) << "Frame " << i;
      redrawn += drawn != shown;
      shown = drawn;
    }
    EXPECT_EQ(redrawn, motion.redrawn);
  }

  // Once it stops, it is drawn where it is within those frames.
  frame(at(0));
  for (int i = 0; i < most; ++i) frame(at(0.2f));
  EXPECT_EQ(frame(at(0.2f)), corner(at(0.2f)));
  // A swell that leaves its corner near moves its far corner too far; after a gap, each frame is drawn afresh.
  frame(at(0));
  EXPECT_EQ(frame(at(0, 1.001f)), corner(at(0, 1.001f)));
  EXPECT_EQ(frame(at(0.1f), false), corner(at(0.1f)));
}

TEST_F(RenderTest, PiecesOfARootThatMoveAlikeAreHeldTogetherAndNeverPastTheBound) {
  // Each frame draws the pieces, each a square of its size under an owner of its own, all moved by the same map; a
  // frame that may not stand is drawn once more, as the frame builder does. Gives where each piece's far corner went.
  const int root = 0;
  const std::array<int, 3> owners{};
  struct Piece {
    int owner;
    float size;
  };
  const auto frame = [&](const Affine& map, const std::vector<Piece>& pieces) {
    for (bool again = false;; again = true) {
      list.Begin({1000, 1000}, true, again);
      for (const Piece& piece : pieces) {
        list.BeginOwner(&owners.at(piece.owner), &root);
        list.SetTransform(map);
        list.AddRect({{0, 0}, {piece.size, piece.size}}, {});
      }
      if (list.Settle() || again) break;
    }
    std::vector<Vector2> corners;
    for (const Batch& batch : list.Batches()) {
      for (const ShapeStart& shape : batch.shapes) corners.push_back(batch.vertices[shape.vertex + 2].position);
    }
    return corners;
  };
  const auto at = [](float scale) { return Affine{{scale, 0}, {0, scale}, {}}; };
  // Pixels run down from the top.
  const auto corner = [](float scale, float size) { return Vector2(size * scale, 1000 - size * scale); };

  // A swell by a thousandth moves the small piece's corner by a tenth of a pixel and the large one's by most of one:
  // the small one alone would be held, and the two would part.
  frame(at(1), {{0, 100}, {1, 900}});
  EXPECT_THAT(frame(at(1.001f), {{0, 100}, {1, 900}}), ElementsAre(corner(1.001f, 100), corner(1.001f, 900)));
  // Both small: held together.
  frame(at(1), {{0, 100}, {1, 200}});
  frame(at(1), {{0, 100}, {1, 200}});
  EXPECT_THAT(frame(at(1.001f), {{0, 100}, {1, 200}}), ElementsAre(corner(1, 100), corner(1, 200)));

  // What it draws now reaches far beyond what it drew: the move there is not slight, so it is drawn where it is.
  frame(at(1), {{0, 100}});
  frame(at(1), {{0, 100}});
  EXPECT_THAT(frame(at(1.001f), {{0, 900}}), ElementsAre(corner(1.001f, 900)));

  // A piece that comes before the others leaves them held, as they are known by what drew them.
  frame(at(1), {{0, 100}, {1, 200}});
  frame(at(1), {{0, 100}, {1, 200}});
  EXPECT_THAT(frame(at(1.001f), {{2, 50}, {0, 100}, {1, 200}}),
              ElementsAre(corner(1.001f, 50), corner(1, 100), corner(1, 200)));
}

TEST_F(RenderTest, ShapesThatPackFullyTransparentAreLeftOut) {
  const Rect rect{{0, 0}, {100, 100}};
  const auto corners = [&](float firstAlpha, float otherAlpha) {
    return std::array<Vertex, 3>{{{rect.min, {}, Color::White().WithAlpha(firstAlpha)},
                                  {{rect.max.x, rect.min.y}, {}, Color::White().WithAlpha(otherAlpha)},
                                  {rect.max, {}, Color::White().WithAlpha(otherAlpha)}}};
  };
  const auto shapes = [&] {
    int count = 0;
    for (const Batch& batch : list.Batches()) count += static_cast<int>(batch.shapes.size());
    return count;
  };
  list.AddQuad({}, rect, {}, Color::White().WithAlpha(0.001f));
  list.AddPolygon({}, corners(0.001f, 0));
  list.SetOpacity(0);
  list.AddQuad({}, rect, {}, Color::White());
  list.AddPolygon({}, corners(1, 1));
  EXPECT_EQ(shapes(), 0);

  // A corner that shows keeps the whole shape, and the faintest alpha that packs to a step does too.
  list.SetOpacity(1);
  list.AddPolygon({}, corners(0.01f, 0));
  list.AddQuad({}, rect, {}, Color::White().WithAlpha(0.002f));
  list.SetOpacity(0.5f);
  list.AddQuad({}, rect, {}, Color::White().WithAlpha(0.004f));
  EXPECT_EQ(shapes(), 3);
}

TEST_F(RenderTest, NestedClipsCutPositionsAndTextureAlike) {
  list.PushClip({{25, 0}, {500, 500}});
  list.PushClip({{0, 0}, {50, 500}});
  list.AddQuad({}, {{0, 0}, {100, 100}}, {{0, 0}, {1, 1}}, {});
  list.PopClip();
  list.AddRect({{0, 0}, {20, 20}}, {});
  EXPECT_THAT(Columns(), ElementsAre(25, 50));
  for (const PixelVertex& vertex : list.Batches()[0].vertices) EXPECT_FLOAT_EQ(vertex.uv.x, vertex.position.x / 100);
}

TEST_F(RenderTest, NineSlicesKeepTheirBordersWhileThereIsRoom) {
  const Sprite card("ui/card");
  const SpriteBorder border = card.Info().border;
  DrawSliced(list, card, {{0, 0}, {600, 400}}, {});
  EXPECT_THAT(Columns(), ElementsAre(0, border.left, 600 - border.right, 600));

  list.Begin({1000, 1000});
  DrawSliced(list, card, {{0, 0}, {20, 400}}, {});
  EXPECT_THAT(Columns(), ElementsAre(0, 10, 20));
}

TEST_F(RenderTest, PatternsScrollWithinTheirRectangle) {
  Material material{.pattern = "ui/card"};
  material.scale = 100 / material.pattern.PixelSize().x;
  for (const float offset : {0.25f, -7.75f}) {
    list.Begin({1000, 1000});
    material.offset.x = offset;
    DrawPattern(list, material, {{0, 0}, {250, 50}}, {});
    EXPECT_THAT(Columns(), ElementsAre(0, 25, 125, 225, 250));
  }
}

TEST_F(RenderTest, AnUnknownSpriteIsReportedOnceAndDrawsNothing) {
  root.Add<Camera>();
  AddSprite(root, "ui/no_such_picture");
  AddSprite(root, "ui/no_such_picture");
  builder.Build();
  EXPECT_EQ(builder.DrawCallCount(), 0);
  EXPECT_THAT(Console::TakeErrors(), ElementsAre(testing::HasSubstr("ui/no_such_picture")));
}

}  // namespace
}  // namespace tavrin
