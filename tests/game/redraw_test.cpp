#include "drive/board_commands.h"
#include "support/board_game_test.h"
#include "support/busiest_board.h"

namespace tavrin {
namespace {

/// Draws each of so many frames, after only what changed since the last, and then all of it again, and fails where
/// the two differ. Returns the share of the screen that the frames drew again, on average, and counts the frames that
/// copied what stood still from a picture of its own.
double CompareRedraws(Driver& driver, int frames, int* copied = nullptr) {
  double redrawn = 0;
  for (int frame = 0; frame < frames; ++frame) {
    driver.Frame();
    const Bitmap part = driver.Capture();
    redrawn += driver.RedrawnShare();
    if (copied) *copied += driver.StillShapes() > 0;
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
  // The town's slow motions draw again only a few times a second, which makes a picture of its still bottom pay only
  // after a while.
  int copied = 0;
  EXPECT_LT(CompareRedraws(*driver, 180, &copied), 0.85) << "The town drew only a part again";
  EXPECT_GT(copied, 60) << "The town's frames came to copy its still bottom";

  StartFreePlayLevel(BusiestBoard());
  AwaitInput();
  copied = 0;
  EXPECT_LT(CompareRedraws(*driver, 30, &copied), 0.85) << "The board drew only a part again";
  EXPECT_GT(copied, 0);
  Solve();
  // The trains ride out.
  EXPECT_LT(CompareRedraws(*driver, 120), 1);
}

}  // namespace
}  // namespace tavrin
