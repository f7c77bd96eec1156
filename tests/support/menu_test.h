#pragma once

#include "core/signals/application_signals.h"
#include "core/signals/interface_signals.h"
#include "engine/render/screen.h"
#include "state/application/game_state_manager.h"
#include "state/application/quit_level.h"
#include "state/progress/level_pack_manager.h"
#include "support/game_test.h"

namespace tavrin {

/// A test of the game's menus, for a player who is past the first lessons.
class MenuTest : public GameTest {
 protected:
  /// In the town, with that pack to play next.
  void LaunchAt(int packIndex) {
    LaunchPastSplash();
    Set("packIndex", packIndex);
    LaunchAsPlayer();
  }

  /// Drags the list in the middle of the screen upwards until the button is in reach.
  void ScrollTo(const std::string& button) {
    for (int drags = 0; drags < 12 && !CanClick(button); ++drags) {
      const auto at = [](float share) { return Vector2(Screen::Size()) * Vector2(0.5f, share); };
      driver->Press(at(0.7f));
      for (const float share : {0.66f, 0.45f}) driver->Move(at(share));
      Wait(0.3);
      driver->Release();
      Wait(0.5);
    }
  }

  /// Counts the running pack as won, and returns to the town past its score.
  void WinMission() {
    while (!LevelPackManager::IsCurrentPackCompleted()) LevelPackManager::LevelCompleted();
    Signal::Get<HideAllPopupSignal>().Dispatch();
    QuitLevel::Quit();
  }
};

}  // namespace tavrin
