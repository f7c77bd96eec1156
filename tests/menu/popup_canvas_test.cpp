/*
 * Tests the canvas that makes, stacks, fades and shakes the popups. The fixture registers a
 * template for each popup, and the tests drive them with Show, Hide and signals, then let time
 * pass and look at the activity, order and position of the roots. Most popups fade for half a
 * second, so a wait of 0.3 s falls within a fade and one of 1 s beyond it.
 */
#include "core/signals/interface_signals.h"
#include "core/signals/view_signals.h"
#include "engine/canvas/button.h"
#include "menu/popup_canvas/block_ui_input_popup.h"
#include "menu/popup_canvas/popups_screen_ui.h"
#include "state/application/preferences.h"
#include "support/pointer.h"

namespace tavrin {
namespace {

using testing::ElementsAre;
using enum PopupScreen;

class PopupCanvasTest : public CanvasTest {
 protected:
  PopupCanvasTest() { popups.Init(); }

  /// A popup that fades for half a second, and that a click anywhere on it closes.
  PopupTemplate Fading(PopupScreen id) {
    const auto build = [this, id](Object& root) -> PopupBase& {
      root.Add<UIRect>();
      auto& group = root.Add<CanvasGroup>();
      // The click is recorded before the popup starts to close, so clicked holds the order in
      // which popups took their taps.
      root.Add<Button>().OnClick().AddListener([this, id] {
        clicked.push_back(id);
        Hide(id);
      });
      return root.Add<PopupBase>(AddPopupParts(root, id,
                                               PopupController({.turnOn = Clip().Alpha(group, {{0, 0}, {0.5f, 1}}),
                                                                .turnOff = Clip().Alpha(group, {{0, 1}, {0.5f, 0}})})));
    };
    return {id, {"Popup", build}};
  }
  // Only for popups that have been made: Find gives null for the others.
  Object& RootOf(PopupScreen id) const { return popups.Find(id)->GetObject(); }

  const Vector2 middle{270, 480};
  std::vector<PopupScreen> clicked;
  PopupsScreenUI& popups = AddPopupCanvas(Object::Create("Menu"), camera,
                                          {Fading(RateUs),
                                           Fading(AdError),
                                           Fading(CoinPackPopup),
                                           Fading(StarterPack_1),
                                           Fading(ScoreScreen),
                                           {Block_UI_Input, BlockUIInputPopupTemplate()}});
};

TEST_F(PopupCanvasTest, MakesAPopupOnceAtItsFirstShowAndTheEagerOnesAtOnce) {
  EXPECT_FALSE(RootOf(ScoreScreen).IsActiveSelf());
  // Hiding a popup that was never shown must not make it.
  Hide(RateUs);
  EXPECT_EQ(popups.Find(RateUs), nullptr);

  QuickShow(RateUs);
  Frames();
  EXPECT_EQ(RootOf(RateUs).Get<CanvasGroup>().Alpha(), 1);
  Signal::Get<HideAllPopupSignal>().Dispatch();
  // A closing popup no longer counts as showing, though its root stays active until the fade ends:
  // still on after 0.3 s, off after 0.6 s.
  EXPECT_FALSE(IsAnyPopupShowing());
  Seconds(0.3);
  EXPECT_TRUE(RootOf(RateUs).IsActiveSelf());
  Seconds(0.3);
  EXPECT_FALSE(RootOf(RateUs).IsActiveSelf());

  Show(RateUs);
  EXPECT_TRUE(IsShowing(RateUs));
  // ScoreScreen and RateUs. A second root for RateUs at its second show would make it 3.
  EXPECT_EQ(popups.GetObject().ChildCount(), 2);

  Show(TryAgain);
  EXPECT_THAT(Console::TakeErrors(), ElementsAre(testing::HasSubstr("TryAgain")));
  popups.ResetObject();
  Show(ScoreScreen);
  EXPECT_FALSE(IsShowing(ScoreScreen));
}

TEST_F(PopupCanvasTest, PopupsStackByIdentityAndAClosingOneTakesNoSecondTap) {
  // Shown in another order than they stack: StarterPack_1 comes before CoinPackPopup here, yet is
  // clicked after it. Block_UI_Input is shown first and still takes the tap from all of them.
  for (const PopupScreen id : {Block_UI_Input, AdError, StarterPack_1, CoinPackPopup, RateUs}) Show(id);
  Seconds(1);
  Click(middle);
  EXPECT_THAT(clicked, testing::IsEmpty());

  Hide(Block_UI_Input);
  Frames();
  for (int i = 0; i < 4; ++i) {
    Click(middle);
    // This tap meets a popup that is fading out. It must neither count again nor fall through to
    // the popup below.
    Click(middle);
    ASSERT_EQ(std::ssize(clicked), i + 1);
    Seconds(1);
  }
  EXPECT_THAT(clicked, ElementsAre(AdError, CoinPackPopup, StarterPack_1, RateUs));
}

TEST_F(PopupCanvasTest, APopupThatHandsOverFadesBehindTheOneThatOpens) {
  const auto inFront = [this](PopupScreen id, PopupScreen other) {
    return RootOf(id).SiblingIndex() > RootOf(other).SiblingIndex();
  };
  const auto handOver = [this](PopupScreen from, PopupScreen to) {
    Show(from);
    Seconds(1);
    Hide(from);
    Show(to);
    Frames();
    ASSERT_TRUE(RootOf(from).IsActiveSelf());
  };
  // By identity StarterPack_1 stands in front of RateUs, so only the handover can explain the
  // reverse order here.
  handOver(StarterPack_1, RateUs);
  EXPECT_TRUE(inFront(RateUs, StarterPack_1));
  Click(middle);
  EXPECT_THAT(clicked, ElementsAre(RateUs));
  Seconds(1);

  // One that opens later is in front again, as are those of a raised layer.
  handOver(StarterPack_1, RateUs);
  Seconds(1);
  Show(StarterPack_1);
  Show(AdError);
  Frames();
  EXPECT_TRUE(inFront(StarterPack_1, RateUs));
  EXPECT_TRUE(inFront(AdError, StarterPack_1));

  // Once they are off, their identities decide.
  Signal::Get<HideAllPopupSignal>().Dispatch();
  Seconds(1);
  Show(RateUs);
  Show(StarterPack_1);
  Frames();
  EXPECT_TRUE(inFront(StarterPack_1, RateUs));
}

TEST_F(PopupCanvasTest, AShakeObeysTheSwitchAndEndsWhereItBeganEvenWhenItIsCutShort) {
  Show(RateUs);
  const auto placeAfterShaking = [this](double seconds) {
    Signal::Get<ShakeCameraSignal>().Dispatch({});
    Seconds(seconds);
    return RootOf(RateUs).LocalPosition();
  };
  EXPECT_NE(placeAfterShaking(0.1), Vector2());
  // The shake before was only 0.1 s old, so this one starts while the popup is displaced. It must
  // still end at the origin and not at the place where it cut in.
  EXPECT_EQ(placeAfterShaking(1), Vector2());
  Preferences().screenShakeEnabled.SetValue(false);
  EXPECT_EQ(placeAfterShaking(0.1), Vector2());
}

}  // namespace
}  // namespace tavrin
