/*
 * Restarts the game over the same data folder and checks what comes back, first after ordinary
 * spending and then after a time when saving was impossible. Changes are made through signals or
 * values, and a new launch reads them back.
 */
#include "core/signals/wallet_signals.h"
#include "platform/files/whole_file.h"
#include "support/game_test.h"

namespace tavrin {
namespace {

using testing::Contains;
using testing::Each;
using testing::HasSubstr;
using testing::Not;

using RestartTest = GameTest;

TEST_F(RestartTest, SpendingAndProgressSurviveAQuitInTheSameFrameAndHeartsRefillMeanwhile) {
  LaunchPastSplash();
  const int coins = Get("coins");
  const int hearts = Get("hearts");
  const double refillSeconds = Get("heartRefillMinutes").get<double>() * 60;
  Signal::Get<UseCoinSignal>().Dispatch(30);
  Signal::Get<UseHeartSignal>().Dispatch(3);
  Set("packIndex", 7);
  Set("music", false);

  // Launched again with no frame in between, so nothing may depend on a later save.
  LaunchPastSplash();
  EXPECT_EQ(Get("coins"), coins - 30);
  EXPECT_EQ(Get("hearts"), hearts - 3);
  EXPECT_EQ(Get("packIndex"), 7);
  EXPECT_EQ(Get("music"), false);

  Quit();
  options.now += std::chrono::seconds(std::lround(2.5 * refillSeconds));
  LaunchPastSplash();
  // Of the 3 hearts spent, 2 are back after 2.5 refills. The skip below adds the missing half,
  // which completes the third.
  EXPECT_EQ(Get("hearts"), hearts - 1);
  Do(fmt::format("skip {}", 0.5 * refillSeconds));
  Wait(1);
  EXPECT_EQ(Get("hearts"), hearts) << "the half of a refill that had passed is kept";
}

TEST_F(RestartTest, WhileProgressCannotBeSavedANoticeSaysSoPlayGoesOnAndTheProgressIsWrittenLater) {
  const std::string notice = "Progress can't be saved: the disk refuses it";
  LaunchPastSplash();
  // A file where the data folder should be: the folder that the player named is never set aside.
  const std::filesystem::path saves = data.Path();
  std::filesystem::remove_all(saves);
  // A plain file now holds the folder's path, so no save can be written below it.
  WriteWholeFile(saves, AsBytes("in the way"));
  Set("coins", 321);
  Wait(2);
  EXPECT_THAT(Texts(), Contains(notice));
  EXPECT_TRUE(Do("state")["popups"].empty());
  Shot("save-trouble-town");

  Do(R"(level {"difficulty":7,"ribbons":[{"color":3,"start":"Down","exit":"Right","points":[[0,0],[0,1],[1,1]]}],)"
     R"("blocks":[[0,0],[0,1],[1,1]]})");
  Wait(0.5);
  EXPECT_THAT(Texts(), Contains(notice));
  Shot("save-trouble-board");
  // A popup's texts would run into the notice's: it waits until the popup has gone.
  Click("HUD/Pause");
  Wait(1);
  EXPECT_THAT(Texts(), Not(Contains(notice)));
  Click("InGamePausePopup/Continue");
  Wait(1);
  EXPECT_THAT(Texts(), Contains(notice));
  const auto board = Do("state")["board"];
  std::string verb = "press";
  for (const auto& cell : board["cells"]) {
    // The first cell is sent as a press and the later ones as moves, which makes one unbroken
    // drag.
    Do(fmt::format("{} {} {}", std::exchange(verb, "move"), cell["x"].dump(), cell["y"].dump()));
  }
  Do("release");
  Wait(5);
  EXPECT_EQ(Do("state")["board"]["cleared"], true) << "the notice takes no touches";

  std::filesystem::remove(saves);
  // Time for another attempt at saving, now that the path is free. The relaunch then proves that
  // the coins set during the trouble reached the disk.
  Wait(6);
  EXPECT_THAT(Texts(), Not(Contains(notice)));
  EXPECT_THAT(Console::TakeErrors(), Each(HasSubstr(saves.string() + " is a plain file")));
  LaunchPastSplash();
  EXPECT_EQ(Get("coins"), 321);
}

}  // namespace
}  // namespace tavrin
