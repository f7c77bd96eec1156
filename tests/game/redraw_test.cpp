#include "drive/board_commands.h"
#include "support/board_game_test.h"
#include "support/busiest_board.h"

namespace tavrin {
namespace {

/// Draws each of so many frames, after only what changed since the last, and then all of it again, and fails where
/// the two differ. Returns the share of the screen that the frames drew again, on average.
double CompareRedraws(Driver& driver, int frames) {
  double redrawn = 0;
  for (int frame = 0; frame < frames; ++frame) {
    driver.Frame();
    const Bitmap part = driver.Capture();
    redrawn += driver.RedrawnShare();
    const Bitmap whole = driver.CaptureAllAgain();
    EXPECT_TRUE(part.pixels == whole.pixels) << "Frame " << frame;
    if (part.pixels != whole.pixels) break;
  }
  return redrawn / frames;
}

using RedrawTest = BoardGameTest;

TEST_F(RedrawTest, TheTownAndTheBusiestBoardShowWhatTheyWouldIfAllWereDrawnAgain) {
  LaunchPastSplash();
  Wait(3);
  EXPECT_LT(CompareRedraws(*driver, 90), 0.85) << "The town drew only a part again";

  StartFreePlayLevel(BusiestBoard());
  AwaitInput();
  EXPECT_LT(CompareRedraws(*driver, 30), 0.85) << "The board drew only a part again";
  Solve();
  // The trains ride out.
  EXPECT_LT(CompareRedraws(*driver, 120), 1);
}

}  // namespace
}  // namespace tavrin
