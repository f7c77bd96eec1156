/*
 * Builds canvases in a test screen, steps frames and touches through them, and checks where things
 * land, what is drawn and who is clicked. The layout tests change the tree and then run a frame
 * before they measure, because sizes follow at the frame. The control tests collect the names of
 * clicked buttons in one list, whose order and gaps show which presses counted. Placements are in
 * canvas units and touches in screen pixels; on the 540x960 screen one pixel is two units.
 */
#include "engine/canvas/button.h"
#include "engine/canvas/canvas_system.h"
#include "engine/canvas/layout.h"
#include "engine/canvas/scroll_view.h"
#include "engine/canvas/text_field.h"
#include "engine/render/frame_builder.h"
#include "engine/render/screen.h"
#include "support/pointer.h"

namespace tavrin {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Left, top, width and height, from the parent's top left corner.
std::array<int, 4> Box(const UIRect& rect) {
  // The canvas runs upwards, so the distance from the top is the parent's upper edge less the
  // rectangle's.
  const Rect outer = rect.ParentRect()->LocalRect();
  const Vector2 corner = rect.GetObject().LocalPosition() + Vector2(rect.LocalRect().min.x, rect.LocalRect().max.y);
  return {RoundToInt(corner.x - outer.min.x), RoundToInt(outer.max.y - corner.y), RoundToInt(rect.Width()),
          RoundToInt(rect.Height())};
}

class ControlTest : public CanvasTest {
 protected:
  Button& AddButton(Object& parent, const std::string& name, const Placement& placement) {
    Button& button = AddRect(parent, name, placement).GetObject().Add<Button>();
    // The name is copied into the listener, as the parameter is gone by the time of a click.
    button.OnClick().AddListener([this, name] { clicks.push_back(name); });
    return button;
  }

  const Vector2 middle{270, 480};
  std::vector<std::string> clicks;
};

TEST_F(CanvasTest, HoldsTheReferenceScreenAtEveryShapeAndAnchorsFollow) {
  UIRect& corner = AddRect(screen, "Corner", Placement::Inside(Anchor::TopRight, {-20, -20}, {100, 100}));
  camera.GetObject().SetPosition({40, -7});
  // The scale is the smaller of width / 1080 and height / 1920, and the other side gets the room
  // left over. For 1536x2048 that is 2048 / 1920, about 1.067, which makes the canvas 1440 wide.
  for (const auto& [pixels, size] : {std::pair<Vector2Int, Vector2Int>{{540, 960}, {1080, 1920}},
                                     {{1080, 2400}, {1080, 2400}},
                                     {{1536, 2048}, {1440, 1920}}}) {
    Screen::SetSize(pixels);
    Frames();
    EXPECT_EQ(RoundToInt(canvas.GetRect().Size()), size);
    // 20 units of margin and half of the 100 wide square put its centre 70 units in from the
    // corner.
    EXPECT_EQ(RoundToInt(corner.ScreenCenter()), RoundToInt(Vector2(pixels) - 70 * canvas.ScaleFactor()));
    EXPECT_EQ(corner.AnchoredPosition(), Vector2(-20, -20));
  }
}

TEST_F(CanvasTest, NestedLayoutsFitTheirChildrenAndFollowChanges) {
  UIRect& panel = AddRect(screen, "Panel", Placement::Centered({600, 0}).Fitted(Fit::Height));
  panel.GetObject().Add<ColumnLayout>({.spacing = 10, .padding = Padding::All(50)});
  UIRect& row = AddRect(panel.GetObject(), "Row", {.flexible = {1, 0}});
  row.GetObject().Add<RowLayout>({.spacing = 20});
  UIRect& fixed = AddRect(row.GetObject(), "Fixed", {.size = {100, 80}});
  UIRect& spring = AddRect(row.GetObject(), "Spring", {.size = {0, 40}, .flexible = {1, 0}});
  UIRect& grid = AddRect(panel.GetObject(), "Grid");
  grid.GetObject().Add<GridLayout>({.cellSize = {200, 100}});
  for (int i = 0; i < 3; ++i) AddRect(grid.GetObject(), "Cell");
  Frames();
  // Padding 50, a row of 80, spacing 10, two grid rows of 100 and padding 50 make 390. Two cells
  // of 200 fit in the inner width of 500, so the third wraps.
  EXPECT_EQ(panel.Size(), Vector2(600, 390));
  // The spring takes what the fixed one and the spacing leave, 500 - 100 - 20, and is centred in
  // the row's height of 80.
  EXPECT_THAT(Box(spring), ElementsAre(120, 20, 380, 40));
  EXPECT_THAT(Box(grid), ElementsAre(100, 140, 400, 200));
  // A last row that is not full is centred too: (400 - 200) / 2 is 100.
  EXPECT_THAT(Box(grid.GetObject().Child(2).Get<UIRect>()), ElementsAre(100, 100, 200, 100));

  fixed.GetObject().SetAsLastSibling();
  grid.GetObject().Child(0).SetParent(&screen);
  Frames();
  EXPECT_THAT(Box(fixed), ElementsAre(400, 0, 100, 80));
  // Two cells are left, so the grid loses a row of 100.
  EXPECT_EQ(panel.Height(), 290);

  fixed.GetObject().SetActive(false);
  Frames();
  // An inactive child takes neither room nor spacing, and the row shrinks to the spring's height
  // of 40.
  EXPECT_THAT(Box(spring), ElementsAre(0, 0, 500, 40));
  EXPECT_EQ(panel.Height(), 250);
}

TEST_F(CanvasTest, AColumnGrowsWithItsWrappedText) {
  UIRect& panel = AddRect(screen, "Panel", Placement::Centered({400, 0}).Fitted(Fit::Height));
  panel.GetObject().Add<ColumnLayout>();
  TextLabel& label = AddText(panel.GetObject(), "Short");
  Frames();
  // Measured rather than written out, so that the test does not depend on the font's line height.
  const float oneLine = panel.Height();
  ASSERT_GT(oneLine, 0);

  label.SetText("A sentence that is much too long for one line of this panel");
  Frames();
  EXPECT_GT(panel.Height(), oneLine * 2);
  EXPECT_LE(label.GetRect().Width(), 400);
}

TEST_F(CanvasTest, DrawsWithTheGroupsAlphaInsideTheClipAndForItsOwnCameraOnly) {
  Object::Create("Other camera").Add<Camera>();
  UIRect& window = AddRect(screen, "Window", Placement::Centered({200, 200})).SetClips();
  window.GetObject().Add<CanvasGroup>().SetAlpha(0.5f);
  AddImage(window.GetObject(), {}, Placement::Centered({800, 800})).SetFillAmount(0.5f);
  Frames();

  FrameBuilder builder;
  const auto batches = builder.Build().back().list.Batches();
  ASSERT_EQ(batches.size(), 1u);
  ASSERT_EQ(batches[0].vertices.size(), 4u);
  // Starts from the screen's middle, which lies on the right edge of the expected picture and so
  // adds nothing to it.
  Rect drawn{{270, 480}, {270, 480}};
  for (const PixelVertex& vertex : batches[0].vertices) drawn = drawn.Including(glm::round(vertex.position));
  // The clip of 200 units is 100 pixels around the middle, 220 to 320 across, and the half fill
  // keeps only what is left of 270.
  EXPECT_EQ(drawn, (Rect{{220, 430}, {270, 530}}));
  EXPECT_EQ(batches[0].vertices[0].color[3], 128);
}

TEST_F(CanvasTest, IsLeftUndrawnOnlyWhileTheAreaThatItDrawsInIsWhollyOutOfView) {
  UIRect& slider = AddRect(screen, "Slider", Placement::Stretch());
  canvas.SetContentArea(&slider);
  Frames();
  const Vector2 size = canvas.GetRect().Size();
  // In screens, and an edge a hair inside or on the screen's.
  for (const auto& [offset, seen] : {std::pair{Vector2(0, 0), true},
                                     {{0.5f, 0}, true},
                                     {{-0.999f, 0}, true},
                                     {{0, 0.999f}, true},
                                     {{1, 0}, false},
                                     {{-1, 0}, false},
                                     {{0, -1}, false},
                                     {{3, 2}, false}}) {
    // A shift by one whole size leaves the area touching the screen along an edge alone, which
    // counts as out of view.
    slider.SetAnchoredPosition(offset * size);
    EXPECT_EQ(canvas.IsSeenBy(camera), seen) << offset.x << ", " << offset.y;
  }
  canvas.SetContentArea(nullptr);
  EXPECT_TRUE(canvas.IsSeenBy(camera));
  EXPECT_FALSE(canvas.IsSeenBy(Object::Create("Other camera").Add<Camera>()));
}

TEST_F(ControlTest, AClickNeedsPressAndReleaseOnTheButton) {
  Button& button = AddButton(screen, "Play", Placement::Centered({200, 200}));
  Press(middle);
  EXPECT_EQ(button.GetState(), Button::State::Pressed);
  EXPECT_TRUE(Input::Fingers()[0].StartedOverUI());
  // Leaving the button ends its pressed look at once, and the release elsewhere is no click.
  MoveTo({10, 10});
  EXPECT_EQ(button.GetState(), Button::State::Normal);
  Release();

  Press({10, 10});
  EXPECT_FALSE(Input::Fingers()[0].StartedOverUI());
  MoveTo(middle);
  Release();
  EXPECT_THAT(clicks, IsEmpty());

  Click(middle);
  EXPECT_THAT(clicks, ElementsAre("Play"));
}

TEST_F(ControlTest, GroupsAndSortOrderDecideWhoIsClicked) {
  Object& raised = AddCanvas(screen, "Raised", {.order = 1}).GetObject();
  CanvasGroup& outer = raised.Add<CanvasGroup>();
  Button& top = AddButton(raised, "Top", Placement::Centered({200, 200}));
  Button& under = AddButton(screen, "Under", Placement::Centered({200, 200}));
  EXPECT_THAT(CanvasSystem::Raycast(middle), ElementsAre(&top.GetObject(), &under.GetObject()));

  // A group that is not interactable still catches the touch, so this click reaches neither
  // button. Only once it stops blocking raycasts does the next one fall through to the button
  // under it.
  outer.SetInteractable(false);
  Click(middle);
  outer.SetBlocksRaycasts(false);
  Click(middle);
  // The nearer group cuts off both settings of the outer one, so the top button is clicked again.
  top.GetObject().Add<CanvasGroup>().SetIgnoreParentGroups(true);
  Click(middle);
  // Switched off by itself, the button goes on covering the one below.
  top.SetInteractable(false);
  Click(middle);
  EXPECT_THAT(clicks, ElementsAre("Under", "Top"));
}

TEST_F(ControlTest, ListsOnlyWhatCanBeClickedOrSeen) {
  AddButton(screen, "Covered", Placement::Centered({100, 100}));
  // Wider than the 500 of the cover, so it shows 200 units on either side while its centre is
  // hidden.
  AddButton(screen, "Peeking", Placement::Centered({900, 100}));
  AddButton(screen, "Away", Placement::Centered({100, 100}, {2000, 0}));
  AddRect(screen, "Cover", Placement::Centered({500, 500})).SetCatchesTouches();
  AddText(screen, "Seen");
  AddText(screen, "Away", {}, {.position = {2000, 0}});
  AddText(screen, "Faded").GetObject().Add<CanvasGroup>().SetAlpha(0);

  for (const auto& clickable : CanvasSystem::ClickableButtons()) {
    EXPECT_EQ(clickable.button->GetObject().Name(), "Peeking");
    // The point has to lie in an uncovered part; a click at the button's centre would hit the
    // cover.
    Click(clickable.screenPoint);
  }
  EXPECT_THAT(clicks, ElementsAre("Peeking"));
  EXPECT_THAT(CanvasSystem::VisibleTexts(), ElementsAre("Seen"));
}

TEST_F(ControlTest, AScrollViewTakesADragFromItsButtonsAndComesToRestInRange) {
  ScrollView& view = AddScrollView(screen, "List", Placement::Centered({400, 400}));
  Object& content = view.Content().GetObject();
  content.Add<ColumnLayout>();
  for (int i = 0; i < 7; ++i) AddButton(content, std::to_string(i), {.size = {400, 200}});
  // Below the view, whose lower edge is at 380, but where the third row would be without the clip.
  Click({270, 330});
  EXPECT_THAT(clicks, IsEmpty()) << "a clipped row took the click";

  Press(middle + Vector2(0, 20));
  MoveTo(middle + Vector2(0, 70));
  // Seven rows of 200 in a view of 400 leave 1000 units to scroll. A drag of 50 pixels is 100
  // units, a tenth of that.
  EXPECT_NEAR(view.NormalizedPosition(), 0.9f, 1e-3f);
  Release();
  Seconds(3);
  EXPECT_LT(view.NormalizedPosition(), 0.8f) << "it did not coast";
  EXPECT_THAT(clicks, IsEmpty());

  view.SetNormalizedPosition(1);
  Press(middle);
  MoveTo(middle - Vector2(0, 90));
  // Past the top the content may be pulled out of range, and it springs back after the release.
  EXPECT_GT(view.NormalizedPosition(), 1.01f);
  Release();
  Seconds(2);
  EXPECT_NEAR(view.NormalizedPosition(), 1, 1e-4f);

  view.ScrollTo(0, 0.2f);
  Seconds(0.5);
  // At the very end the last row fills the lower half of the view, 380 to 480, which holds this
  // point.
  Click(middle - Vector2(0, 50));
  EXPECT_THAT(clicks, ElementsAre("6"));
}

TEST_F(ControlTest, ATextFieldEditsWholeCharactersAndEndsBeforeTheNextClick) {
  Object& box = AddRect(screen, "Name", Placement::Centered({600, 100})).GetObject();
  TextField& field = box.Add<TextField>({.label = &AddText(box, ""), .maxCharacters = 4});
  Button& confirm = AddButton(screen, "Confirm", Placement::Centered({200, 100}, {0, -300}));
  // Confirm is switched on only by the end of the edit, so its click counts only if the field ends
  // first.
  confirm.SetInteractable(false);
  field.OnEndEdit().AddListener([&](const std::string& text) { confirm.SetInteractable(!text.empty()); });

  Step(TextEvent{"unheard"});
  Click(field);
  EXPECT_TRUE(Input::WantsText());
  Step(TextEvent{"Zo\nëé!"});
  // The line break is dropped, and the limit of 4 counts characters, not bytes, which leaves no
  // room for the exclamation mark.
  EXPECT_EQ(field.Text(), "Zoëé");
  Step(Key::Backspace);
  Click(confirm);
  EXPECT_EQ(field.Text(), "Zoë");
  EXPECT_FALSE(Input::WantsText());
  EXPECT_THAT(clicks, ElementsAre("Confirm"));
}

}  // namespace
}  // namespace tavrin
