/*
 * Exercises labels, buttons, tabs, faders, particle effects and haptics on the shared canvas
 * fixture. Each test builds its component in place, feeds it through settings, signals or clicks,
 * and lets frames or seconds pass before it looks at the outcome. Several listeners write into
 * locals, so that the order and the number of events can be compared exactly.
 */
#include "core/signals/wallet_signals.h"
#include "engine/time/time.h"
#include "support/pointer.h"
#include "ui/controls/custom_button.h"
#include "ui/controls/tabs.h"
#include "ui/effects/coin_ui_trail.h"
#include "ui/effects/currency_blast.h"
#include "ui/haptics/haptics_manager.h"
#include "ui/labels/currency_label.h"
#include "ui/labels/setting_labels.h"
#include "ui/popups/popup_elements_fader.h"

namespace tavrin {
namespace {

using testing::ElementsAre;
using ToolkitTest = CanvasTest;

TEST_F(ToolkitTest, ACurrencyLabelCountsAndCanBePinnedAndHeldBack) {
  IntGameSetting coins(100);
  TextLabel& text = AddText(screen, "");
  text.GetObject().Add<CurrencyLabel>({.label = &text, .currentSetting = &coins}).Init();
  // Lets time pass before reading, since the label counts towards its value. std::stoi throws if
  // the text does not start with a number.
  const auto shownAfter = [&](double seconds) {
    Seconds(seconds);
    return std::stoi(text.Text());
  };

  coins.SetValue(200);
  EXPECT_THAT(shownAfter(0.2), testing::AllOf(testing::Gt(100), testing::Lt(200)));
  // Pins the label at 120 while the setting stays at 200. The Stars signal that follows must leave
  // this Coins label alone.
  Signal::Get<SetCurrencyLabelValue>().Dispatch(CurrencyLabelType::Coins, 120);
  Signal::Get<SetCurrencyLabelValue>().Dispatch(CurrencyLabelType::Stars, 5);
  EXPECT_EQ(shownAfter(1), 120);

  Signal::Get<SetCurrencyLabelAutoUpdate>().Dispatch(CurrencyLabelType::Coins, false);
  // A forced update shows the setting's 200 even with automatic updates off, but only once: the
  // later change to 50 stays hidden.
  Signal::Get<ForceUpdateCurrencyLabel>().Dispatch(CurrencyLabelType::Coins);
  EXPECT_EQ(shownAfter(1), 200);
  coins.SetValue(50);
  EXPECT_EQ(shownAfter(1), 200);
  // Switching updates back on catches up with the 50 by itself, without a further change of the
  // setting.
  Signal::Get<SetCurrencyLabelAutoUpdate>().Dispatch(CurrencyLabelType::Coins, true);
  EXPECT_EQ(shownAfter(1), 50);
}

TEST_F(ToolkitTest, AFloatLabelRoundsHalvesToEvenUntilItIsReset) {
  FloatGameSetting speed;
  TextLabel& text = AddText(screen, "");
  auto& label = text.GetObject().Add<FloatGameSettingLabel>(text, speed, 1, Affixes{"x", "!"});
  label.Init();
  // 0.25 and 0.75 are exact in binary, so they are true ties and go to the even digit: 0.2 and
  // 0.8. 0.35f is stored slightly below 0.35 and so gives 0.3. -0.01 rounds to zero, which shows
  // neither a minus sign nor a decimal.
  for (const auto& [value, shown] : {std::pair{0.25f, "x0.2!"}, {0.75f, "x0.8!"}, {0.35f, "x0.3!"}, {-0.01f, "x0!"}}) {
    speed.SetValue(value);
    EXPECT_EQ(text.Text(), shown);
  }
  label.ResetObject();
  speed.SetValue(9);
  // The text left by -0.01 stays, as a reset label no longer follows its setting.
  EXPECT_EQ(text.Text(), "x0!");
}

TEST_F(ToolkitTest, TabsAnnounceEveryClickAndACustomButtonShowsItsStates) {
  Image& face = AddImage(screen, {}, Placement::Centered({200, 100}));
  Button& button = face.GetObject().Add<Button>();
  face.GetObject().Add<CustomButton>({.button = &button,
                                      .idle = {{.target = &face, .color = Color::Black()}},
                                      .clicked = {{.target = &face, .color = Color::White()}}});
  // The tab's index is 4 although it is first in the list, so the announcements must carry its own
  // index and not its position.
  auto& tabs = screen.Add<TabSystem>({.tabs = {&face.GetObject().Add<Tab>(button, 4)}});
  std::vector<int> announced;
  // Added before Init, so the exact list below also proves that neither Init nor hovering
  // announces a tab.
  tabs.OnTabChanged.AddListener([&](const Tab* tab) { announced.push_back(tab->Index()); });
  tabs.Init();
  EXPECT_EQ(face.GetColor(), Color::Black());
  MoveTo(face.GetRect().ScreenCenter());
  // Moving the pointer over the button, without a press, is enough for the `clicked` look.
  EXPECT_EQ(face.GetColor(), Color::White());

  Click(face);
  Click(face);
  EXPECT_THAT(announced, ElementsAre(4, 4));
}

TEST_F(ToolkitTest, AFaderStaggersItsElementsAndNeverLosesTheirPlaces) {
  auto& fader = screen.Add<PopupElementsFader>({.delayBetweenElements = 1});
  std::vector<CanvasGroup*> groups;
  for (const float y : {100, 200}) {
    groups.push_back(&AddRect(screen, "Row", {.position = {0, y}}).GetObject().Add<CanvasGroup>());
    fader.AddElement(*groups.back());
  }
  fader.FadeInElements();
  Frames(3);
  // Restarts the fade while the first is still running. Places must not be taken anew from
  // elements that are on their way, or the rows would end up shifted.
  fader.FadeInElements();
  // Just short of the delay of 1, so the first row is done and the second has not begun. The next
  // 0.5 seconds take it past its start and through its fade.
  Seconds(0.9);
  EXPECT_EQ(groups[0]->Alpha(), 1);
  EXPECT_EQ(groups[1]->Alpha(), 0);
  Seconds(0.5);
  EXPECT_EQ(groups[1]->Alpha(), 1);
  EXPECT_EQ(groups[1]->GetRect().AnchoredPosition(), Vector2(0, 200));
}

TEST_F(ToolkitTest, ABlastBurstsEvenlyAndLandsEveryParticleBeforeItFinishes) {
  for (const float delayBetweenMove : {0.0f, 0.05f}) {
    Object& area = AddRect(screen, "Blast").GetObject();
    auto& blast =
        area.Add<CurrencyBlast::CurrencyBlastEffect>({.particleTemplate = CurrenyParticleTemplate("ui/icon/coin"),
                                                      .delayBeforeMove = 0.5f,
                                                      .delayBetweenMove = delayBetweenMove});
    std::string heard;
    blast.OnParticleReachedFinalPosition.AddListener([&] { heard += "landed "; });
    blast.OnFinished.AddListener([&] { heard += "finished"; });

    blast.Init(4, {}, {-400, 800});
    // Stops before delayBeforeMove (0.5) is over, so the particles are still where the burst left
    // them.
    Seconds(0.45);
    for (int i = 0; i < 4; ++i) {
      const Vector2 place = area.Child(i).LocalPosition();
      // The dot product is the distance travelled along the particle's own direction, a quarter
      // turn from the last one's. It must be from 200 to 250, with 0.01 to spare for rounding.
      EXPECT_THAT(glm::dot(place, UnitVectorAt(90.0f * i)), testing::FloatNear(225, 25.01f));
    }
    Seconds(2);
    // One string for both events pins down their order as well as their number.
    EXPECT_EQ(heard, "landed landed landed landed finished");
    blast.ResetObject();
    EXPECT_EQ(area.ChildCount(), 0);
  }
}

TEST_F(ToolkitTest, ACoinTrailFliesToItsPointAndReturnsToItsPoolInRealTime) {
  CoinUITrail& trail = SpawnManager::Spawn(CoinUITrailTemplate(), &screen);
  int arrivals = 0;
  trail.OnFinished.AddListener([&] { ++arrivals; });
  trail.Init({100, 100}, {400, 900});
  Seconds(1);
  EXPECT_EQ(arrivals, 1);
  // Converts the coin's world position back to the screen, and rounds because the conversion is
  // not exact.
  EXPECT_EQ(RoundToInt(camera.WorldToScreenPoint(trail.GetObject().Child(0).Position())), Vector2Int(400, 900));

  // With game time stopped, the trail can leave the screen only if its return runs on real time.
  Time::SetScale(0);
  Seconds(4.1);
  EXPECT_EQ(screen.ChildCount(), 0);
}

TEST_F(ToolkitTest, HapticsObeyBothSwitchesAndOutliveADuplicateManager) {
  BoolGameSetting wanted(true);
  auto& manager = Object::Create("Haptics").Add<HapticsManager>(wanted);
  std::vector<HapticPreset> played;
  manager.OnPlayed.AddListener([&](HapticPreset preset) { played.push_back(preset); });
  manager.Init();
  Object::Create("Duplicate").Add<HapticsManager>(wanted).Init();
  // `played` listens to the first manager alone, so it would stay empty if the duplicate had taken
  // over.
  Frames();

  Signal::Get<HapticSignal>().Dispatch({HapticPreset::Success});
  // Held back by its own flag although the setting is on; Failure below is held back by the
  // setting.
  Signal::Get<HapticSignal>().Dispatch({HapticPreset::Warning, false});
  Signal::Get<CustomHapticSignal>().Dispatch(HapticPreset::SoftImpact);
  wanted.SetValue(false);
  Signal::Get<CustomHapticSignal>().Dispatch(HapticPreset::Failure);
  EXPECT_THAT(played, ElementsAre(HapticPreset::Success, HapticPreset::SoftImpact));
}

}  // namespace
}  // namespace tavrin
