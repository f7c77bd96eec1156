#include "core/signals/application_signals.h"
#include "core/signals/interface_signals.h"
#include "core/signals/level_signals.h"
#include "support/game_test.h"

namespace tavrin {
namespace {

/// What Escape or a tap left: the popups that show, the game's state and the sounds heard.
struct Outcome {
  std::vector<PopupScreen> popups;
  std::string gameState;
  std::vector<std::string> sounds;

  friend bool operator==(const Outcome&, const Outcome&) = default;
};

void PrintTo(const Outcome& outcome, std::ostream* out) {
  *out << "popups";
  for (const PopupScreen popup : outcome.popups) *out << " " << ToString(popup);
  *out << ", " << outcome.gameState << ", sounds";
  for (const std::string& sound : outcome.sounds) *out << " " << sound;
}

enum class Where { PopupInTown, PopupOverPopup, Board, PausePopup, Town, Story };

class BackKeyTest : public GameTest {
 protected:
  void Reach(Where where) {
    switch (where) {
      case Where::PopupInTown:
      case Where::PopupOverPopup:
        LaunchPastSplash();
        Click("GameWorld/Play");
        AwaitPopup(PopupScreen::StartLevelPack);
        if (where == Where::PopupOverPopup) Show(PopupScreen::AreaGoalsPopup);
        break;
      case Where::Board:
      case Where::PausePopup:
        // A mission's board, with its whole HUD.
        Set("packIndex", 12);
        LaunchPastSplash();
        // Without the offer that greets each arrival in the town.
        Wait(1);
        Signal::Get<HideAllPopupSignal>().Dispatch();
        Signal::Get<StartLevelSignal>().Dispatch({12, 0, LevelType::Normal});
        Signal::Get<GameStateSignal>().Dispatch(GameState::Playing);
        if (where == Where::PausePopup) Click("HUD/Pause");
        break;
      case Where::Town:
        LaunchPastSplash();
        Wait(1);
        Signal::Get<HideAllPopupSignal>().Dispatch();
        break;
      case Where::Story:
        LaunchAsPlayer();
        AwaitPopup(PopupScreen::StoryComicStrip);
        break;
    }
    Wait(1);
  }

  /// What follows one line of the driver, a second on.
  Outcome After(const std::string& line) {
    ListenToSounds();
    Do(line);
    Wait(1);
    return {ActivePopups(), Do("state")["gameState"], heard};
  }
};

// Escape is a tap on the way back of the topmost popup that has one, or on the board's pause button: the same popups
// close and open, with the same sounds, as after that tap. Where there is no such button it does nothing.
TEST_F(BackKeyTest, EscapeTapsTheWayBackOfTheTopmostPopupOrPausesTheBoard) {
  // The story first, which only a new player sees.
  const std::pair<Where, const char*> cases[] = {
      {Where::Story, nullptr},
      {Where::PopupInTown, "StartLevelPack/Close"},
      {Where::PopupOverPopup, "AreaGoalsPopup/Close"},
      {Where::Board, "HUD/Pause"},
      {Where::PausePopup, "InGamePausePopup/Close"},
      {Where::Town, nullptr},
  };
  for (const auto& [where, tapped] : cases) {
    SCOPED_TRACE(static_cast<int>(where));
    Reach(where);
    const Outcome before{ActivePopups(), Do("state")["gameState"], {}};
    const Outcome escaped = After("key escape");
    if (tapped == nullptr) {
      EXPECT_EQ(escaped, before);
      continue;
    }
    EXPECT_NE(escaped.popups, before.popups);
    Reach(where);
    EXPECT_EQ(escaped, After(std::string("click ") + tapped));
  }
}

}  // namespace
}  // namespace tavrin
