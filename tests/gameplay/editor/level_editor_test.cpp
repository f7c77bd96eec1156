/*
 * Drives the level editor's scene through its static managers: blocks are filled and removed, ways
 * between cells are tested, a ribbon is extended and touches are sent through the camera. The
 * fixture puts up the input and theme managers before it loads the scene, and runs frames before a
 * test begins.
 */
#include "core/game/object_layers.h"
#include "engine/physics/collider.h"
#include "gameplay/editor/level_editor_scene.h"
#include "support/board_test.h"
#include "support/pointer.h"

namespace tavrin {
namespace {

using Editor = LevelEditorReferenceManager;

class LevelEditor : public PointerTest {
 protected:
  LevelEditor() {
    Scenes::Create(ScenesNames::Common);
    Object::Create("InputManager").Add<InputManager>().Init();
    Object::Create("ThemeManager").Add<ThemeManager>().Init();
    Scenes::Register("LevelEditor", BuildLevelEditorScene);
    camera = Scenes::LoadNow("LevelEditor").Root().FindInChildren<Camera>();
    Frames();
  }

  static LevelEditorBlockHandler& Blocks() { return Editor::GridManager().blockHandler; }
  static auto BlockCount() { return std::ranges::distance(Editor::BlockGrid()); }

  // Takes a point in the world and presses it on the screen, so the touch passes through the same
  // picking as a real one. The length decides what it is: 0.1 seconds makes a tap and 0.5 a hold.
  void TouchFor(double seconds, Vector2 point) {
    Press(camera->WorldToScreenPoint(point));
    Seconds(seconds);
    Release();
  }

  Camera* camera = nullptr;
};

TEST_F(LevelEditor, FillingAGridMakesWhatIsMissingAndDeletesTheRest) {
  const LevelEditorBlockGrid& grid = Editor::BlockGrid();
  Blocks().FillGrid({3, 3});
  // The size counts steps, not cells: 3 by 3 makes 4 * 4 = 16 blocks, and 2 by 4 below makes 3 * 5
  // = 15.
  EXPECT_EQ(BlockCount(), 16);
  EXPECT_EQ(grid.Get({2, -1})->GetObject().Name(), "(2, -1)");
  EXPECT_EQ(grid.Get({2, -1})->GetObject().Position(), Vector2(2, -1));

  Blocks().FillGrid({2, 4});
  EXPECT_EQ(BlockCount(), 15);
  EXPECT_TRUE(grid.IsEmpty({2, 0}) && !grid.IsEmpty({-1, -2}));
  Blocks().ResetObject();
  EXPECT_EQ(BlockCount(), 0);
  EXPECT_EQ(grid.CellParent().ChildCount(), 0);
}

TEST_F(LevelEditor, AWayBetweenAnyTwoCellsEnds) {
  const LevelEditorBlockGrid& grid = Editor::BlockGrid();
  Blocks().CreateBlock({2, 1});
  EXPECT_FALSE(grid.IsEmpty({0, 1}, {4, 1}));
  EXPECT_FALSE(grid.IsEmpty({0, -1}, {2, 1}));
  // Neither straight nor diagonal: at x = 2 the line is 2/3 high, nearest to the block at (2,1). A
  // walk that needed an even slope could step past its end and never stop.
  EXPECT_FALSE(grid.IsEmpty({0, 0}, {3, 1}));
  EXPECT_TRUE(grid.IsEmpty({0, 0}, {1, 5}));
}

TEST_F(LevelEditor, ARibbonWalksStraightAndMayRunOverItself) {
  LevelEditorRibbon& ribbon = SpawnManager::Spawn(Editor::GridManager().ribbonHandler.Recipe());
  ribbon.Init(RibbonColor::Ribbon2, Direction::Left, Direction::Up);
  // The longer axis wins: the ribbon goes 2 cells right and the 0.6 upwards is ignored.
  ribbon.Move(Vector2(2, 0.6f));
  ribbon.Move(Vector2(1, 0));
  Frames();
  // The first point lies 10 cells out on the start side, left of the origin. Going back to (1,0)
  // adds that cell again instead of shortening the ribbon.
  EXPECT_EQ(Cells(ribbon.Points().Span().begin(), ribbon.Points().Span().end()),
            (Cells{{-10, 0}, {0, 0}, {1, 0}, {2, 0}, {1, 0}}));
  ribbon.Init(RibbonColor::Ribbon2, Direction::Left, Direction::Up);
  EXPECT_EQ(ribbon.Points().Count(), 2);

  LevelEditorRibbonGrid& grid = Editor::RibbonGrid();
  grid.Set({0, 0}, {2, 0}, &ribbon);
  // Sharing only the cell where both ways begin does not count as taken, but crossing (2,0) does.
  EXPECT_TRUE(grid.IsEmpty({0, 0}, {0, 3}));
  EXPECT_FALSE(grid.IsEmpty({2, 2}, {2, -2}));
}

TEST_F(LevelEditor, ATouchGoesToTheElementUnderItAndAnUnwantedHoldIsFree) {
  struct Element final : Component, ILevelEditorInputHandler {
    void Init() override {}
    void ResetObject() override {}
    void HandleTap(const Finger&) override { ++taps; }
    bool TestAcceptDrag(const Finger&) const override { return true; }
    void HandleDrag(const Finger&) override { ++drags; }
    int taps = 0;
    int drags = 0;
  };
  Object& object = Object::Create("Element");
  SetLayer(object, ObjectLayer::BoardTap);
  object.Add<Collider>({.radius = 0.5f});
  const auto& element = object.Add<Element>();
  Blocks().CreateBlock({2, 0});
  int freeFingers = 0;
  Editor::InputHandler().OnFreeFinger = [&](const Finger&) { ++freeFingers; };

  // The first point is 0.1 outside the collider's radius and still reaches the element. The second
  // lies on a block and the third on nothing, and their two holds are the free fingers.
  for (const float x : {0.6f, 2.0f, -3.0f}) {
    TouchFor(0.1, {x, 0});
    TouchFor(0.5, {x, 0});
  }
  EXPECT_EQ(element.taps, 1);
  EXPECT_EQ(element.drags, 1);
  EXPECT_EQ(freeFingers, 2);
}

}  // namespace
}  // namespace tavrin
