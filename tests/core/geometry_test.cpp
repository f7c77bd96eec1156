/*
 * Tests grid directions, flags and sizes, the clamping of angles, movement along curves and the
 * placing of one UI rectangle over another. The plain tests only compare computed values. Those on
 * the Geometry fixture create objects, and let frames pass before they measure.
 */
#include "core/animation/bezier.h"
#include "core/data/printing.h"
#include "core/game/colors.h"
#include "core/geometry/bounds_int.h"
#include "core/geometry/projection_extensions.h"
#include "core/geometry/rotation_extensions.h"
#include "core/grid/grid_size.h"
#include "core/grid/orientation.h"
#include "core/grid/surrounding_mask.h"
#include "core/grid/vector_helper.h"
#include "engine/canvas/canvas.h"
#include "engine/render/camera.h"
#include "support/run_test.h"

namespace tavrin {
namespace {

using PrintExtension::Print;
using Geometry = RunTest;

TEST(Grid, TheLargerComponentDecidesAndXWinsATie) {
  EXPECT_EQ(ToDirection({0, 0}), Direction::Up);
  EXPECT_EQ(ToDirection({-3, 3}), Direction::Left);
  EXPECT_EQ(ToDirection({1, -4}), Direction::Down);
  EXPECT_EQ(Opposite(Direction::Left), Direction::Right);
  // Both distances are 2, so the walk takes the x axis. It leaves out the start and ends level
  // with the goal in x, not on the goal itself.
  EXPECT_EQ(Print(VectorHelper::MoveStraightTowards({0, 0}, {-2, 2})), "[(-1, 0),(-2, 0)]");
  EXPECT_EQ(Print(VectorHelper::MoveStraightTowards({2, 2}, {2, 2})), "[]");

  EXPECT_EQ(ToOrientation(Vector2Int(1, 5)), Orientation::Horizontal);
  EXPECT_THAT([] { ToOrientation(Vector2Int(2, -2)); },
              testing::ThrowsMessage<std::invalid_argument>(
                  "Cannot convert to Orientation as provided vector ((2, -2)) is not normalized."));
  EXPECT_THROW(ToOrientation(Vector2Int(0, 0)), std::invalid_argument);
}

TEST(Grid, FlagsListTheirMembersInOrder) {
  std::vector list{Direction::Down};
  // The list starts with Down in it, so the call has to empty it first. The result follows the
  // order of the directions, not the order in which the flags were added.
  EXPECT_EQ(Print(ToDirections(AddDirection(DirectionFlag::Right, Direction::Up), list)), "[Up,Right]");
  EXPECT_EQ(SurroundingAt({1, 1}) | SurroundingAt({-1, -1}), SurroundingMask::TopRight | SurroundingMask::BottomLeft);
  EXPECT_EQ(ToDarkColorPallet(RibbonColor::Ribbon1), ColorPallet::Ribbon1Dark);
  EXPECT_EQ(ToLightColorPallet(RibbonColor::White), ColorPallet::DarkGrey);
}

TEST(Grid, SizesMatchTheirNames) {
  // Compares the numbers with the enumerator's own spelling, so that `_4_6` must mean 4 by 6. A
  // new size is covered as soon as it is among the names.
  for (const auto& [size, name] : kEnumNames<GridSize>)
    EXPECT_EQ(fmt::format("_{}_{}", ToVector2Int(size).x, ToVector2Int(size).y), name);
  EXPECT_EQ(ClosetGridSize({3.5f, 3.5f}), GridSize::_3_3);
  EXPECT_EQ(ClosetGridSize({4.2f, 5.9f}), GridSize::_4_6);
  // Cells count from zero, so the middle of 5 by 7 is ((5 - 1) / 2, (7 - 1) / 2). For the same
  // reason x = 3 lies outside a grid that is 3 wide.
  EXPECT_EQ(GetBound(GridSize::_5_7).Center(), Vector2(2, 3));
  EXPECT_FALSE(WithinGrid(GridSize::_3_4, {3, 0}));
  EXPECT_THROW(ToVector2Int(GridSize(14)), std::out_of_range);

  BoundsInt bounds{{0, 0, 0}, {2, 2, 0}};
  // The second triple is a size and not a corner. Afterwards y runs from -1 to 2, a size of 3, and
  // x from 0 to 5.
  EXPECT_EQ(Encapsulate(bounds, Vector2Int(5, -1)), (BoundsInt{{0, -1, 0}, {5, 3, 0}}));
}

TEST(Angles, AnyAngleClampsToOneTurn) {
  // Whole positive turns end at 360 and a whole negative one at 0. Two to the power of 100 is
  // exact in a float and leaves 16 after whole turns, and infinity gives 0 where a plain remainder
  // would give NaN.
  const std::pair<float, float> cases[] = {{360, 360},  {-360, 0},      {-30, 330},   {725, 5},
                                           {1080, 360}, {0x1p100f, 16}, {INFINITY, 0}};
  for (const auto& [angle, clamped] : cases) EXPECT_EQ(RotationExtensions::ClampAngle(angle), clamped) << angle;
  EXPECT_EQ(RotationExtensions::CalculateAngle({-1e-7f, 0}), 0);
}

TEST_F(Geometry, BezierMovesFollowTheirCurves) {
  // A progress of 7 is held at 1, so the result is the end point, which is the second argument.
  // The control point comes third.
  EXPECT_EQ(BeizerCurve::Calculate<Vector3>({0, 0, 0}, {2, 0, 0}, {1, 2, 0}, 7), Vector3(2, 0, 0));
  Object& coin = Object::Create("Coin");
  Object& star = Object::Create("Star");
  BeizerCurve::TweenBeizerMove(coin, Ease::Linear, 1, {0, 0}, {2, 0}, {1, 2});
  CubicBezier::TweenBeizerMove(star, 1, {{0, 0}, {0, 4}, {2, 4}, {2, 0}}, Ease::Linear);
  Seconds(0.5);
  // Halfway, the coin is at a quarter of each end plus half the control point, which is (1, 1).
  // The star's inner points weigh 3/8 each and its ends 1/8, which gives (1, 3). The tolerance
  // allows for frames that do not land exactly on the half.
  EXPECT_LT(glm::distance(coin.Position(), {1, 1}), 0.05f);
  EXPECT_LT(glm::distance(star.Position(), {1, 3}), 0.05f);
}

TEST_F(Geometry, ARectangleCanBePutOverOneWithAnotherParent) {
  auto& camera = Object::Create("Camera").Add<Camera>();
  Object& canvas = AddCanvas(Object::Create("Menu"), "Canvas", {.camera = &camera}).GetObject();
  const UIRect& goal = AddRect(canvas, "Goal", Placement::Centered({100, 40}));
  Object& panel = AddRect(canvas, "Panel", Placement::Centered({500, 500})).GetObject();
  UIRect& flyer = AddRect(panel, "Flyer", Placement::Centered({20, 20}));
  // The pivot, the scale and the shifted parent all differ from those of the goal, so copying the
  // goal's anchored position would miss. Comparing the centres on the screen leaves the pivot out
  // of the check.
  flyer.SetPivot({0, 0});
  flyer.GetObject().SetLocalScale(2);
  panel.SetLocalPosition({130, -70});
  Frames();

  flyer.SetAnchoredPosition(SwitchUIRect(goal, flyer));
  EXPECT_LT(glm::distance(flyer.ScreenCenter(), goal.ScreenCenter()), 0.01f);
}

}  // namespace

}  // namespace tavrin
