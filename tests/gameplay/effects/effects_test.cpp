#include "core/signals/application_signals.h"
#include "core/signals/view_signals.h"
#include "gameplay/board/board_signals.h"
#include "gameplay/effects/shadows.h"
#include "gameplay/ribbon/feedback/ribbon_guides.h"
#include "support/audio_recorder.h"
#include "support/board_test.h"
#include "support/busiest_board.h"

namespace tavrin {
namespace {

struct RecorderHolder {
  AudioRecorder recorder;
};

class BoardEffects : protected RecorderHolder, public BoardTest {
 protected:
  AudioRecorder::Measure ListenIn(GameState state) {
    Signal::Get<GameStateSignal>().Dispatch(state);
    Seconds(1);
    recorder.Take();
    Seconds(4);
    return recorder.Take();
  }
};

TEST_F(BoardEffects, TheMusicIsMuffledWhilePausedAndGoneInTheMenu) {
  recorder.Listen();
  const auto playing = ListenIn(GameState::Playing);
  EXPECT_LT(ListenIn(GameState::InMenu).peak, 1e-4);
  const auto paused = ListenIn(GameState::Paused);
  EXPECT_GT(paused.loudness, 0.005);
  EXPECT_LT(paused.brightness, playing.brightness * 0.7);
}

TEST_F(BoardEffects, FourFullTrainsSettingOffTogetherDoNotClip) {
  recorder.Listen();
  Signal::Get<GameStateSignal>().Dispatch(GameState::Playing);
  Play(BusiestBoard());
  Solve();
  Seconds(7);
  EXPECT_TRUE(IsCleared());
  EXPECT_THAT(recorder.Take().peak, testing::AllOf(testing::Gt(0.1), testing::Lt(1)));
}

TEST_F(BoardEffects, TheFlashRunsFromTheExitInASecondAndThenEachPartBounces) {
  Play(BusiestBoard());
  Cells flashed;
  int bounces = 0;
  Signal::Get<ShowPathCompleteVFXSignal>().AddListener([&](Vector2Int cell) { flashed.push_back(cell); });
  Signal::Get<BounceTrainPart>().AddListener([&] { ++bounces; });
  DragSolution(0);
  Seconds(0.9);
  EXPECT_EQ(bounces, 0);
  Seconds(0.15);
  std::ranges::reverse(flashed);
  EXPECT_EQ(flashed, PathOf(0));
  EXPECT_EQ(bounces, 1);
  Seconds(3);
  EXPECT_EQ(bounces, 5);
}

TEST_F(BoardEffects, ShadowsFollowOnlyTheBoardsCamera) {
  Shadows& shadows = ShadowsTemplate().Instantiate();
  shadows.Init();
  const Vector2 before = shadows.GetObject().LocalScale();
  References::MainCamera().SetOrthographicSize(20);
  Signal::Get<CameraZoomChanged>().Dispatch(nullptr, 20);
  EXPECT_EQ(shadows.GetObject().LocalScale(), before);
  Signal::Get<CameraZoomChanged>().Dispatch(&References::MainCamera(), 20);
  EXPECT_EQ(shadows.GetObject().LocalScale(), Vector2(40, 40));
}

TEST_F(BoardEffects, AStartAnimationSlidesToTheStartAndGoesBackToItsPool) {
  BeginLevel(BusiestBoard());
  RibbonStartAnimation& animation = SpawnManager::Spawn(RibbonStartAnimationTemplate());
  animation.Init(CurrentLevel().Tavrin()[1]);
  Seconds(0.3);
  EXPECT_EQ(RoundToInt(animation.GetObject().FindChild("Slider")->Position()), PathOf(1).front());
  Seconds(0.6);
  EXPECT_FALSE(animation.GetObject().IsActiveSelf());
}

}  // namespace
}  // namespace tavrin
