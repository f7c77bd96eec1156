/*
 * Builds popups, buttons and overlays from the interface kit and checks them as a player would
 * meet them, through simulated touches and passing time. Popups are built by a callback, placed on
 * the fixture's canvas and initialised, and then shown by the test. The first tests look at single
 * behaviours such as timing, touches and layout. The last one lays out a gallery of full dialogs
 * on several screen shapes and measures every label and button in them.
 */
#include "ui/kit/kit.h"

#include <cstdlib>

#include "engine/audio/audio.h"
#include "engine/canvas/canvas_system.h"
#include "engine/render/display.h"
#include "engine/scene/template.h"
#include "state/themes/theme_manager.h"

#include "support/pointer.h"

namespace tavrin {
namespace {

using namespace kit;
using testing::ElementsAre;

// All popups here share this one id, which is also how QuickShow finds the popup to show.
constexpr PopupScreen kId = PopupScreen::InGamePausePopup;

class KitTest : public CanvasTest {
 protected:
  KitTest() { Scenes::Create(ScenesNames::Common).AddObject("Themes").Add<ThemeManager>().Init(); }

  // Builds a popup through a template, as a child of the screen, and initialises it without
  // showing it. `fill` holds `build` by reference, so the building has to happen before this
  // returns.
  PopupBase& AddPopup(const std::function<PopupParts(Object&)>& build) {
    const auto fill = [&](Object& root) -> PopupBase& { return root.Add<PopupBase>(build(root)); };
    PopupBase& popup = Template<PopupBase>("Popup", fill).Instantiate(&screen);
    popup.Init();
    return popup;
  }
  PopupBase& AddDialog(const DialogConfig& config) {
    return AddPopup([&](Object& root) { return Dialog(root, config).Parts(kId); });
  }

  IntGameSetting coins{240};
};

TEST_F(KitTest, ADialogPlaysItsOwnTracksAndEventsAndSwitchesItselfOff) {
  Object* prize = nullptr;
  Paint* banner = nullptr;
  int landings = 0;
  PopupBase& popup = AddPopup([&](Object& root) {
    // `prize` is null until Dialog has built the body, so the tracks that use it can only be added
    // after this line.
    PopupView view = Dialog(root, {.title = Keys::Popup_Paused_Paused, .body = Icon("ui/icon/star").Into(prize)});
    banner = view.banner;
    // The star pops in from 0.5 seconds and the landing is counted at 0.8. The checks at 0.4 and
    // 0.9 therefore fall before the first and after the second.
    view.show.With(PopIn(*prize), 0.5f).At(0.8f, [&] { ++landings; });
    return view.Parts(kId, view.Controller().Select("State", {{1, Repaint(*banner, Tone::Red)}}));
  });

  popup.Show();
  // The state changes while the dialog is still opening. The banner must turn red at once,
  // although the star's track has not begun.
  popup.GetObject().Get<Animator>().SetInteger("State", 1);
  Seconds(0.4);
  EXPECT_EQ(prize->Scale(), Vector2(0));
  EXPECT_EQ(banner->GetObject().Get<Image>().GetSprite(), Sprite("ui/banner/red"));
  Seconds(0.5);
  EXPECT_EQ(prize->LocalScale(), Vector2(1));
  EXPECT_EQ(landings, 1);

  popup.Hide();
  Frames(2);
  // Hiding takes time to play, so the object stays active for the first frames and switches itself
  // off at the end.
  EXPECT_TRUE(popup.GetObject().IsActiveSelf());
  Seconds(0.25);
  EXPECT_FALSE(popup.GetObject().IsActiveSelf());

  // A quick show puts the star at its final size directly, without running the timed event again:
  // the count of landings stays 1.
  QuickShow(kId);
  Frames();
  EXPECT_EQ(prize->LocalScale(), Vector2(1));
  EXPECT_EQ(landings, 1);
}

TEST_F(KitTest, AButtonSquashesClicksAndGreysOut) {
  Button* button = nullptr;
  Image* face = nullptr;
  // The two calls of Into fetch different components of the same button, chosen by the type of the
  // pointer.
  PrimaryButton("Go", "Go").Toned(Tone::Orange).Sound("ui/confirm").Into(button).Into(face).AddTo(screen);
  std::vector<std::string> sounds;
  Audio::ClipStarted().AddListener(button, [&](std::string_view clip) { sounds.emplace_back(clip); });

  Press(button->GetRect().ScreenCenter());
  Seconds(0.1);
  EXPECT_LT(face->GetObject().LocalScale().y, 0.95f);
  EXPECT_EQ(face->GetSprite(), Sprite("ui/button/orange_pressed"));
  Release();
  Seconds(0.5);
  EXPECT_EQ(face->GetObject().LocalScale(), Vector2(1));
  EXPECT_THAT(sounds, ElementsAre("ui/confirm"));

  // No time passes between these calls and their checks, so the sprite has to change immediately,
  // and enabling must bring back the orange tone and not a default.
  button->SetInteractable(false);
  EXPECT_EQ(face->GetSprite(), Sprite("ui/button/grey"));
  button->SetInteractable(true);
  EXPECT_EQ(face->GetSprite(), Sprite("ui/button/orange"));
}

TEST_F(KitTest, ATapAnywhereReachesThroughThePanelButNotThroughItsButtons) {
  Button* inner = nullptr;
  Object* words = nullptr;
  int skips = 0;
  AddPopup([&](Object& root) {
    const Piece body = Column({Body("Well done").Into(words), PrimaryButton("Go", "Go").Into(inner)});
    const PopupView view = Dialog(root, {.body = body, .tapAnywhere = "Skip"});
    view.anywhere->OnClick().AddListener([&] { ++skips; });
    return view.Parts(kId);
  }).Show();
  Seconds(0.5);

  Click(Vector2(5, 5));
  Click(words->Get<UIRect>());
  Click(*inner);
  // The corner of the screen and the words inside the window each count as a skip. The inner
  // button keeps its click to itself, so three clicks make two skips.
  EXPECT_EQ(skips, 2);
}

TEST_F(KitTest, ADialogFollowsItsContentAndShrinksOnlyWhenItMust) {
  Object* extra = nullptr;
  Object* rows = nullptr;
  PopupBase& popup =
      AddDialog({.title = "List",
                 .body = Column({ScrollList(400).Into(rows, "Content"), Layers({100, 1800}).Hidden().Into(extra)})});
  popup.Show();
  for (int i = 0; i < 6; ++i) Card(Heading("Row")).AddTo(*rows);
  Seconds(0.5);
  const UIRect& window = popup.GetObject().FindChild("Window")->Get<UIRect>();
  const Rect plain = window.WorldRect();
  const Rect view = canvas.GetRect().WorldRect();
  EXPECT_NEAR(plain.Width() / view.Width(), 880.0f / 1080, 0.001f);
  // `rows` is the content that scrolls, so it may outgrow the 400 that the list shows of it.
  EXPECT_GT(rows->Get<UIRect>().Height(), 400);
  EXPECT_EQ(rows->Child(5).Get<UIRect>().Width(), 720);

  extra->SetActive(true);
  Frames(2);
  EXPECT_GT(window.WorldRect().Height(), plain.Height());
  // A rectangle equals its intersection with the view only if it lies wholly inside, so this says
  // that the taller window still fits the screen.
  EXPECT_EQ(window.WorldRect().Intersection(view), window.WorldRect());

  extra->SetActive(false);
  Frames(2);
  // The comparison is exact: the shrinking must leave nothing behind once the content is small
  // again.
  EXPECT_EQ(window.WorldRect(), plain);
}

TEST_F(KitTest, AnOverlayKeepsTouchesOnlyIfItBlocks) {
  PrimaryButton("Below", "Go").AddTo(screen);
  // Earlier overlays are not removed, so the order matters. The one that lets touches through must
  // come first, while nothing else covers the button.
  for (const bool blocks : {false, true}) {
    AddPopup([&](Object& root) {
      return Overlay(root, {.content = {Plate(Headline("Mind the gap"))}, .dim = 0, .blocks = blocks}).Parts(kId);
    }).Show();
    Seconds(0.3);
    EXPECT_THAT(CanvasSystem::VisibleTexts(), testing::Contains("Mind the gap"));
    EXPECT_EQ(CanvasSystem::ClickableButtons().empty(), blocks);
  }
}

// Four dialogs that between them use most pieces of the kit, with long titles, full rows and
// footers to strain the layout. The counter is bound to `coins`, which therefore has to outlive
// the dialogs.
std::vector<DialogConfig> Gallery(IntGameSetting& coins) {
  const auto rank = [](const char* medal, const char* name, Sprite look = "ui/card") {
    return Card(
        Row({Icon(medal), Heading(name, 52).Aligned(HorizontalAlign::Left).Wide(), Amount("ui/icon/star", "1280", 50)}),
        look);
  };
  return {
      {.title = Keys::Popup_ScoreScreen_MissionComplete,
       .tone = Tone::Red,
       .hero = PelkoFigure(PelkoMood::Cheer),
       .festive = true,
       .body =
           Column({Body(Keys::Popup_ScoreScreen_Congrats_1),
                   Well(Row({RewardTile("ui/icon/star", "+3").Pops(0.3f), RewardTile("ui/icon/coin", "+50").Pops(0.4f),
                             RewardTile("ui/icon/heart", "+1").Pops(0.5f)})),
                   ProgressMeter(Tone::Yellow, "6/10"), PrimaryButton("Continue", Keys::Common_Label_Continue)})},
      {.title = Keys::Popup_Paused_Paused,
       .closable = true,
       .body = Column({Well(Row({ToggleTile("Music", "ui/glyph/music", Keys::Popup_Paused_Music),
                                 ToggleTile("Sound", "ui/glyph/sound", Keys::Popup_Paused_Sound),
                                 ToggleTile("Haptics", "ui/glyph/haptics", Keys::Popup_Paused_Haptics)})),
                       ToggleRow("Guides", "ui/glyph/hint", Keys::Popup_Paused_Guides), Divider(),
                       PrimaryButton("Continue", Keys::Popup_Paused_Continue, "ui/glyph/play"),
                       Row({SecondaryButton("Quit", Keys::Popup_QuitLevel_Quit).Toned(Tone::Red).Wide(),
                            SecondaryButton("Stay", Keys::Popup_QuitLevel_KeepPlaying).Toned(Tone::Cream).Wide()})})},
      {.title = Keys::Popup_OutOfHearts_OutOfHearts,
       .tone = Tone::Purple,
       .hero = Picture("story/store/hearts", 340).Animated(Bob),
       .closable = true,
       .body = Column({Body(Keys::Popup_OutOfHearts_Description), TimerChip("12:40"),
                       PriceButton("Buy", Keys::Popup_OutOfHearts_BuyHeart, "ui/icon/coin", "900"),
                       WatchAdButton("Watch", Keys::Popup_OutOfHearts_FreeHeart), LinkButton("Later", "Not now")},
                      24),
       .footer = Card(Row({Picture("story/store/coins_3", 170), Heading("1200 coins", 54).Wide(),
                           SmallButton("Offer", "1.99")}),
                      "ui/card_gold")
                     .With(Tag(Keys::Popup_OutOfTime_SpecialOffer).At(Anchor::Top)),
       .wallet = Row({CurrencyCounter(CurrencyLabelType::Coins, coins, "More"), Counter("ui/icon/heart", "FULL")}, 60)},
      {.title = "A title that is far too long for its banner",
       .tone = Tone::Yellow,
       .body = Column({Column({TabBar({TabHead("All", "Everyone"), TabHead("Near", "Near you")}),
                               Well(ScrollList(520, {rank("ui/award/medal_1", "Marigold", "ui/card_gold"),
                                                     rank("ui/award/medal_2", "Tumbleweed"),
                                                     rank("ui/award/medal_3", "You", "ui/card_blue"),
                                                     rank("ui/icon/trophy", "Puddle")}))},
                              0),
                       TextInput("Name", "Your name", 14),
                       Row({IconButton("Hint", "ui/glyph/hint").Toned(Tone::Yellow).With(CountBadge("3")),
                            RoundButton("Again", "ui/glyph/restart"),
                            IconButton("Gift", "ui/icon/gift").With(AlertDot()), ToggleSwitch("Switch")})}),
       .footer = Column({Row({PelkoFigure(PelkoMood::Cheer, 240),
                              SpeechBubble(Body("One more rescue, and then I am putting the kettle on."))},
                             44),
                         Headline("Tap to continue", 56)})},
  };
}

// Finds the size at which the label's text fits its rectangle, then lays the text out again at
// that size and the rectangle's width. The result may exceed the rectangle by at most one unit,
// and the size may not fall more than half a unit below the smallest allowed, so shrinking cannot
// hide a text that is too long.
void ExpectReadable(const TextLabel& label) {
  const TextBlock block(label.Text(), label.Style());
  const UIRect& rect = label.GetRect();
  TextStyle fitted = label.Style();
  fitted.size = block.FittedSize(rect.Size());
  const Vector2 needed = TextBlock(label.Text(), fitted).PreferredSize(rect.Width());
  EXPECT_LE(needed.x, rect.Width() + 1) << label.Text();
  EXPECT_LE(needed.y, rect.Height() + 1) << label.Text();
  EXPECT_GE(fitted.size, kSmallestText - 0.5f) << label.Text();
}

// With TAVRIN_GALLERY set to a folder, this also leaves a picture of each page there.
TEST_F(KitTest, TheGalleryFitsEveryScreen) {
  // The shapes are 9:16, a tall 9:20 and a wide 3:4, so both narrow and broad layouts are tried.
  for (const Vector2Int& size : {Vector2Int(540, 960), Vector2Int(1080, 2400), Vector2Int(1536, 2048)}) {
    Display display({.size = size, .offscreen = true});
    camera.SetBackgroundColor(Color::Hex(0x8FCB6B));
    int page = 0;
    for (const DialogConfig& config : Gallery(coins)) {
      const std::string name = fmt::format("kit_{}x{}_{}", size.x, size.y, ++page);
      SCOPED_TRACE(name);
      PopupBase& popup = AddDialog(config);
      Object& root = popup.GetObject();
      // `on` lives in the lambda and flips at each call: the first toggle starts on, the second
      // off, and so on, which shows both looks on one page.
      root.ForEachInChildren<Toggle>([on = false](Toggle& toggle) mutable { toggle.Init(on = !on); });
      root.ForEachInChildren<TabSystem>([](TabSystem& tabs) { tabs.Init(); });
      root.ForEachInChildren<CurrencyLabel>([](CurrencyLabel& label) { label.Init(); });
      // Only a page with a meter has this child. 0.6 agrees with its label, \"6/10\".
      if (Object* fill = root.FindChild("Fill")) fill->Get<Image>().SetFillAmount(0.6f);
      popup.Show();
      Seconds(0.9);

      const Rect view = canvas.GetRect().WorldRect();
      const Rect window = root.FindChild("Window")->Get<UIRect>().WorldRect();
      EXPECT_EQ(window.Intersection(view), window);
      root.ForEachInChildren<TextLabel>(ExpectReadable);
      std::size_t buttons = 0;
      root.ForEachInChildren<Button>([&](Button& button) {
        const UIRect& rect = button.GetRect();
        // The touch margin counts on both sides: a button 60 by 200 with a margin of 20 offers 60
        // + 2 * 20 = 100 on its shorter side.
        EXPECT_GE(std::min(rect.Width(), rect.Height()) + 2 * rect.TouchMargin(), kSmallestTarget)
            << button.GetObject().Name();
        ++buttons;
      });
      // The left side counts clickable buttons on the whole canvas, the right those in this
      // dialog. They agree only if no button is covered and none is left from an earlier page.
      EXPECT_EQ(CanvasSystem::ClickableButtons().size(), buttons);

      if (const char* folder = std::getenv("TAVRIN_GALLERY")) {
        display.Capture().SavePng(std::filesystem::path(folder) / (name + ".png"));
      }
      // The page has to be gone before the next is built, or its buttons would enter the next
      // count. The frame after it lets the removal take effect.
      root.Destroy();
      Frames();
    }
  }
}

}  // namespace
}  // namespace tavrin
