#pragma once

#include "support/board_test.h"
#include "support/game_test.h"

namespace tavrin {

/// A test of the whole game that also plays the board: `Solve()` clears whichever level is running.
class BoardGameTest : public BoardPlayer<GameTest> {
 protected:
  /// Starts a level as the driver's `level` does, and waits until it takes input. See `ParseLevel`.
  void Play(std::string_view json) {
    Do("level " + ParseLevel(json).ToJson().dump());
    AwaitInput();
  }

 private:
  void RunFrame() override { driver->Frame(); }
};

}  // namespace tavrin
