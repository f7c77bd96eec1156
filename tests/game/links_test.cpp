#include "core/popups/popup_screen.h"
#include "engine/run/application.h"
#include "menu/notices/tap_note.h"
#include "support/menu_test.h"

namespace tavrin {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::Not;

constexpr std::string_view kCannotOpen = "Nothing on this computer could open that page.";

/// Every link that a player can tap, with an opener that takes or refuses what it is given.
class LinksTest : public MenuTest {
 protected:
  void UseOpener(bool opens) {
    asked.clear();
    Application::SetLinkOpener([this, opens](std::string url) {
      asked.push_back(std::move(url));
      const TaskSource<bool> answer;
      answer.SetResult(opens);
      return answer.GetTask();
    });
  }

  /// Taps the button and says whether the note that nothing opened it came up over the tap.
  bool SaysItDidNotOpen(const std::string& button) {
    const Vector2 tap = PlaceOf(button);
    Click(button);
    Wait(0.4);
    std::optional<Vector2> note = ShownTapNote();
    // Its y runs up the screen, and the driver's down.
    if (note) note->y = static_cast<float>(Screen::Height()) - note->y;
    const bool said = std::ranges::count(Texts(), kCannotOpen) > 0;
    EXPECT_EQ(said, note.has_value()) << button;
    if (note) {
      EXPECT_NEAR(note->x, tap.x, 400) << button;
      EXPECT_LT(note->y, tap.y) << button << ": over the finger";
      EXPECT_GT(note->y, tap.y - 300) << button;
    }
    Wait(4);
    EXPECT_FALSE(ShownTapNote()) << button << ": it fades by itself";
    return said;
  }

  Vector2 PlaceOf(const std::string& button) const {
    for (const auto& place : driver->Buttons()) {
      if (place.name == button) return Vector2(place.point);
    }
    throw std::runtime_error("No button " + button);
  }

  std::vector<std::string> asked;
};

TEST_F(LinksTest, EveryLinkThatOpensNothingSaysSoWhereItWasTapped) {
  LaunchAt(16);
  Set("fundingPageLink", "https://example.org/funding");
  Click("StarterPack_1/Close");
  struct Caller {
    std::string button;
    std::string address;
    std::function<void()> reach;
  };
  const Caller callers[] = {
      {"Settings/StorePage", "market://details?id=com.brisvane.tavrin",
       [this] {
         Click("BottomMenu/Settings");
         Wait(0.6);
       }},
      {"RateUs/Star5", "market://details?id=com.brisvane.tavrin",
       [this] {
         Show(PopupScreen::RateUs);
         Wait(1);
       }},
      {"InGamePausePopup/Funding", "https://example.org/funding",
       [this] {
         MenuScreenManager::Transition(MenuScreen::GameWorld);
         Wait(1);
         LevelPackManager::StartLatestLevelPack();
         Wait(1.5);
         Click("HUD/Pause");
         Wait(0.6);
       }},
  };
  for (const Caller& caller : callers) {
    caller.reach();
    for (const bool opens : {false, true}) {
      // The rating popup goes once it is answered.
      if (opens && caller.button.starts_with("RateUs")) caller.reach();
      UseOpener(opens);
      EXPECT_EQ(SaysItDidNotOpen(caller.button), !opens) << caller.button;
      EXPECT_THAT(asked, ElementsAre(caller.address)) << caller.button;
    }
  }
}

}  // namespace
}  // namespace tavrin
