/*
 * Drives an endless strip of cards and a two-item carousel with simulated touches and frames, then
 * reads back where the children ended up. CardScroll hands its drag, layout, snap and selection
 * handlers to the scroll base through four overrides. Its Init must run before the strip is used,
 * since layout and selection do not exist until then.
 */
#include "support/pointer.h"
#include "ui/scroll/drag_handlers.h"
#include "ui/scroll/endless_strips.h"
#include "ui/scroll/snap_handlers.h"
#include "ui/scroll/ui_scroll.h"

namespace tavrin {
namespace {

using testing::ElementsAre;
// Goes to both the scroll base and the layout handler, which have to agree on the axis.
constexpr auto kSideways = ScrollableDirection::Horizontal;

class Card final : public Component, public IScrollChildGraphic<int> {
 public:
  const int& Data() const override { return number; }
  void SetData(const int& value) override { number = value; }
  void UpdateGraphic() override {}
  void ResetObject() override {}

 private:
  int number = 0;
};

/// An endless strip of cards, 200 wide and 20 apart.
class CardScroll final : public UIScroll<int, Card> {
 public:
  CardScroll(UIRect& area, UIRect& content)
      : UIScroll(kSideways, content,
                 {"Card",
                  [](Object& root) -> Card& {
                    root.Add<UIRect>(Placement::Centered({200, 200}));
                    return root.Add<Card>();
                  }}),
        area(area),
        drag(area.GetObject(), 40, 200),
        snap(content, area, 900) {}

  void Init(std::vector<int> numbers) override {
    UIScroll::Init(std::move(numbers));
    // LayoutHandler() and SelectionHandler() dereference these optionals, so neither may be called
    // before this point.
    layout.emplace(area, childParent, 20, kSideways, 2);
    selection.emplace(area, childParent);
    Input::OnFingerDown().AddListener(&drag, &BaseTouchDragHandler::FingerDown);
  }
  Card& SelectedCard() const { return childParent.GetObject().Child(selection->Selected()).Get<Card>(); }

  UIRect& area;
  TouchInfiniteDragHandler drag;
  NormalSnapHandler snap;
  std::optional<LoopedScrollLayoutHandler> layout;
  std::optional<DistanceBasedSelectionHandler> selection;

 private:
  IScrollDragHandler& DragHandler() override { return drag; }
  IScrollLayoutHandler& LayoutHandler() override { return *layout; }
  IScrollSnapHandler& SnapHandler() override { return snap; }
  IScrollSelection& SelectionHandler() override { return *selection; }
};

class ScrollTest : public CanvasTest {
 protected:
  // Adds the content's offset to each child's own, so a place reads the same whether the content
  // or the child was moved.
  std::vector<float> ChildPlaces() const {
    std::vector<float> places;
    for (const auto& child : content.GetObject().Children()) {
      places.push_back(content.AnchoredPosition().x + child->LocalPosition().x);
    }
    return places;
  }

  UIRect& area = AddRect(screen, "Area", Placement::Centered({1000, 300})).SetCatchesTouches();
  // Must stay below `area`: members are initialised in order, and this one is created inside
  // area's object.
  UIRect& content = AddRect(area.GetObject(), "Content");
};

TEST_F(ScrollTest, ADragGoesRoundTheLoopAndSettlesOnACard) {
  auto& scroll = area.GetObject().Add<CardScroll>(area, content);
  scroll.Init({0, 1, 2, 3, 4});
  Press({500, 50});
  MoveTo({400, 50});
  Release();
  EXPECT_EQ(content.AnchoredPosition().x, 0) << "a finger beside it dragged it";

  Press({500, 480});
  // The finger ends at x = -350, 850 to the left, while cards repeat every 200 + 20 = 220.
  for (int step = 1; step <= 17; ++step) MoveTo({500 - 50 * step, 480});
  Frames();
  Release();
  Seconds(6);
  EXPECT_EQ(scroll.SelectedCard().Data(), 0);
  // This is a child index, not a card number: child 2 holds number 0 here.
  EXPECT_EQ(scroll.selection->Selected(), 2);
  EXPECT_NEAR(ChildPlaces()[2], 0, 1);

  scroll.Select(0);
  // No frame has run since Select, so Select itself has set this speed on the drag handler.
  EXPECT_EQ(scroll.drag.Velocity(), 60);
}

TEST_F(ScrollTest, AnEmptyStripIsHarmless) {
  auto& scroll = area.GetObject().Add<CardScroll>(area, content);
  scroll.Init({});
  scroll.Select(0);
  Frames(2);
  // -1 means that nothing is selected. SelectedCard() would pass it on to Child(), so it must not
  // be called on an empty strip.
  EXPECT_EQ(scroll.selection->Selected(), -1);
}

TEST_F(ScrollTest, ACarouselStepsByWholeGapsAlsoWithTwoChildren) {
  auto& carousel = screen.Add<SimpleInfiniteScroll>({.content = &content, .spacing = 10});
  for (const float width : {100, 200}) AddRect(content.GetObject(), "Item", {.size = {width, 50}});
  carousel.Init();
  // Centres lie half of each width plus the spacing apart: 50 + 10 + 100 = 160.
  EXPECT_THAT(ChildPlaces(), ElementsAre(-160, 0));

  carousel.Previous();
  Seconds(1);
  EXPECT_THAT(ChildPlaces(), ElementsAre(-160, 0));
  // The gap is 160 in either order, so the places alone cannot show the step. The width tells
  // which item now stands at 0.
  EXPECT_EQ(content.GetObject().Child(1).Get<UIRect>().Width(), 100);

  carousel.Next();
  carousel.Next();
  Seconds(1);
  EXPECT_EQ(content.AnchoredPosition().x, -160);
}

}  // namespace
}  // namespace tavrin
