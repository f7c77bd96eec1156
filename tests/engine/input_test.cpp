/*
 * Feeds pointer events to the input system and checks which gestures come out and in what order.
 * The fixture subscribes to the finger events once and turns each into a word in `heard`, keeping
 * the last finger pressed in `finger`. Tests drive presses, moves, time and releases, then compare
 * the words or question the finger itself.
 */
#include "engine/render/screen.h"
#include "support/pointer.h"

namespace tavrin {
namespace {

using testing::ElementsAre;
using Action = PointerEvent::Action;

class InputTest : public PointerTest {
 protected:
  InputTest() {
    Input::OnFingerDown().AddListener([this](const Finger& pressed) {
      finger = pressed;
      heard.push_back("down");
    });
    Input::OnFingerUp().AddListener([this] { heard.push_back("up"); });
    Input::OnFingerTap().AddListener([this] { heard.push_back("tap"); });
    Input::OnFingerSwipe().AddListener([this] { heard.push_back("swipe"); });
    Input::OnFingerHeld().AddListener([this] { heard.push_back("held"); });
  }

  Finger finger;
  std::vector<std::string> heard;
};

TEST_F(InputTest, TellsTapsSwipesAndHoldsApart) {
  struct Case {
    int screenWidth;
    float distance;
    double seconds;
    std::vector<std::string> expected;
  };
  // The same 60 pixels are a swipe on a screen 540 wide and still a tap at 1080, so the limit
  // grows with the width. Holding for a second rules out both.
  for (const Case& each : {Case{540, 10, 0, {"down", "up", "tap"}}, Case{540, 60, 0, {"down", "up", "swipe"}},
                           Case{1080, 60, 0, {"down", "up", "tap"}}, Case{540, 60, 1, {"down", "held", "up"}}}) {
    heard.clear();
    Screen::SetSize({each.screenWidth, each.screenWidth * 2});
    Press({100, 100});
    MoveTo({100 + each.distance, 100});
    Seconds(each.seconds);
    Release();
    EXPECT_EQ(heard, each.expected);
  }
}

TEST_F(InputTest, AFingerStaysReadableAfterItsReleaseAndTheNextPress) {
  Press({100, 100});
  // The copy follows the finger: it reports the move of 80 made after it was taken.
  const Finger first = finger;
  MoveTo({180, 100});
  EXPECT_EQ(first.ScreenDelta(), Vector2(80, 0));
  Release();
  Press({5, 5});

  EXPECT_NE(first, finger);
  EXPECT_TRUE(first.IsUp());
  EXPECT_TRUE(first.IsSwipe());
  EXPECT_EQ(first.ScreenPosition(), Vector2(180, 100));
  EXPECT_EQ(first.ScreenDelta(), Vector2());
  EXPECT_THAT(Input::Fingers(), ElementsAre(finger));
}

TEST_F(InputTest, CancellingLiftsEveryFingerWithoutATapAndTheBarsTakeNone) {
  Click({-3, 100});
  Step(PointerEvent{Action::Press, {10, 10}, 0});
  Input::Queue(PointerEvent{Action::Press, {20, 20}, 1});
  // The second press was only queued, yet it is heard going down before both lift; the release
  // that follows adds nothing.
  Input::CancelFingers();
  Step(PointerEvent{Action::Release, {20, 20}, 1});
  EXPECT_THAT(heard, ElementsAre("down", "down", "up", "up"));
}

}  // namespace
}  // namespace tavrin
