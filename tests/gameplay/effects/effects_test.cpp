/*
 * Plays boards on simulated time and checks what is heard and seen: music by game state, loudness,
 * the flash along a finished path, shadows and the start animation. The recorder gathers sound as
 * time runs, and taking a measure begins the next one, so tests take once just to throw away what
 * came before.
 */
#include "core/audio/sounds.h"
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

// A base rather than a member, because bases are built in order: the recorder exists before
// BoardTest is constructed and outlives it.
struct RecorderHolder {
  AudioRecorder recorder;
};

class BoardEffects : protected RecorderHolder, public BoardTest {
 protected:
  // The first second is thrown away, so that the fade from the state before does not colour the
  // four that are measured.
  AudioRecorder::Measure ListenIn(GameState state) {
    Signal::Get<GameStateSignal>().Dispatch(state);
    Seconds(1);
    recorder.Take();
    Seconds(4);
    return recorder.Take();
  }
  /// The loudest tenth of a second of what is heard over the next `seconds`, in dBFS.
  float LoudestTenth(double seconds) {
    float loudest = 0;
    for (double heard = 0; heard < seconds; heard += 0.1) {
      Seconds(0.1);
      loudest = std::max(loudest, recorder.Take().loudness);
    }
    // The floor of 1e-6 keeps silence at -120 dB, where the logarithm of zero would be minus
    // infinity.
    return 20 * std::log10(std::max(loudest, 1e-6f));
  }
};

TEST_F(BoardEffects, TheMusicIsMuffledWhilePausedAndGoneInTheMenu) {
  recorder.Listen();
  const auto playing = ListenIn(GameState::Playing);
  EXPECT_LT(ListenIn(GameState::InMenu).peak, 1e-4);
  const auto paused = ListenIn(GameState::Paused);
  // Muffled must not mean silent: the music is still there, but has lost over 30% of its
  // brightness.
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
  // A peak of 1 is full scale, where clipping begins. The lower bound proves that something was
  // heard at all.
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
  // The flash begins at the exit, while the path is listed from the start.
  std::ranges::reverse(flashed);
  EXPECT_EQ(flashed, PathOf(0));
  // At 1.05 seconds the flash is over and one part has bounced; the others follow one by one, up
  // to 5.
  EXPECT_EQ(bounces, 1);
  Seconds(3);
  EXPECT_EQ(bounces, 5);
}

TEST_F(BoardEffects, ShadowsFollowOnlyTheBoardsCamera) {
  Shadows& shadows = ShadowsTemplate().Instantiate();
  shadows.Init();
  const Vector2 before = shadows.GetObject().LocalScale();
  References::MainCamera().SetOrthographicSize(20);
  // The main camera is already at 20, so a listener that read its size without checking the sender
  // would change the scale here.
  Signal::Get<CameraZoomChanged>().Dispatch(nullptr, 20);
  EXPECT_EQ(shadows.GetObject().LocalScale(), before);
  Signal::Get<CameraZoomChanged>().Dispatch(&References::MainCamera(), 20);
  // The orthographic size is half the height of the view, so 20 gives a scale of 40.
  EXPECT_EQ(shadows.GetObject().LocalScale(), Vector2(40, 40));
}

TEST_F(BoardEffects, AStartAnimationSlidesToTheStartAndGoesBackToItsPool) {
  BeginLevel(BusiestBoard());
  RibbonStartAnimation& animation = SpawnManager::Spawn(RibbonStartAnimationTemplate());
  animation.Init(CurrentLevel().Tavrin()[1]);
  Seconds(0.3);
  // The slider rests between whole coordinates, if only slightly, so its cell is compared.
  EXPECT_EQ(RoundToInt(animation.GetObject().FindChild("Slider")->Position()), PathOf(1).front());
  Seconds(0.6);
  // Back in the pool the object is switched off, not destroyed, so it can still be asked.
  EXPECT_FALSE(animation.GetObject().IsActiveSelf());
}

TEST_F(BoardEffects, ARefusedRibbonIsHeardAsClearlyAsTheTicksOfTheDrag) {
  recorder.Listen();
  Signal::Get<GameStateSignal>().Dispatch(GameState::Playing);
  // The music is a bed under both, and would only blur the comparison.
  AudioMixer::SetFloat(mixer::kMusicVolume, AudioMixer::kSilence);
  Play(R"({"ribbons": [
    {"color": 1, "start": "Down", "exit": "Up", "points": [[0,0], [1,0], [2,0], [2,1], [1,1], [0,1], [0,2]]},
    {"color": 2, "start": "Down", "exit": "Up", "points": [[3,0], [3,1], [3,2], [2,2], [1,2]]}]})");
  Seconds(1);
  PressAt(Vector2(0, 0));
  Seconds(0.5);
  // Drops the sound of the press, which is neither a tick nor a refusal.
  recorder.Take();
  // Below the floor of -120 dB, so the first tick measured always replaces it.
  float tick = -200;
  for (const Vector2Int& cell : {Vector2Int(0, 1), Vector2Int(1, 1), Vector2Int(1, 2)}) {
    SlideTo(Vector2(cell));
    tick = std::max(tick, LoudestTenth(0.3));
  }
  // Into the exit by a path that leaves the other ribbon no way.
  SlideTo(Vector2(1, 3));
  // A player lets go at once.
  Lift();
  const float refusal = LoudestTenth(0.6);
  // Holds both ways: the refusal may be neither drowned by the ticks nor much louder than them.
  EXPECT_NEAR(refusal, tick, 10) << "refusal " << refusal << " dB, tick " << tick << " dB";
}

}  // namespace
}  // namespace tavrin
