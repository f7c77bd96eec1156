#include "core/audio/sounds.h"
#include "engine/audio/audio_mixer.h"
#include "support/audio_recorder.h"
#include "support/board_game_test.h"
#include "ui/kit/style.h"

namespace tavrin {
namespace {

struct RecorderHolder {
  AudioRecorder recorder;
};

/// The whole game, heard as a player hears it: the board's sounds over its music.
class EventSoundsTest : protected RecorderHolder, public BoardGameTest {
 protected:
  /// In dBFS: the loudness of the loudest tenth of a second, and the peak.
  struct Heard {
    float loudness = -200;
    float peak = -200;
    friend auto operator<=>(const Heard&, const Heard&) = default;
  };
  static float Decibels(float amplitude) { return 20 * std::log10(std::max(amplitude, 1e-6f)); }
  /// What is heard over the next `seconds`.
  Heard Listen(double seconds) {
    Heard heard;
    for (double listened = 0; listened < seconds; listened += 0.1) {
      Wait(0.1);
      const AudioRecorder::Measure measure = recorder.Take();
      heard.loudness = std::max(heard.loudness, Decibels(measure.loudness));
      heard.peak = std::max(heard.peak, Decibels(measure.peak));
    }
    return heard;
  }
  void Step(const nlohmann::json& cell, const char* verb = "move") {
    Do(fmt::format("{} {} {}", verb, cell["x"].dump(), cell["y"].dump()));
  }
};

TEST_F(EventSoundsTest, EverySoundThatTellsThePlayerSomethingIsAsLoudAsTheTicksOfTheDrag) {
  LaunchPastSplash();
  recorder.Listen();
  // The board's music is a bed under all of them, and would only blur the comparison.
  AudioMixer::SetFloat(mixer::kMusicVolume, AudioMixer::kSilence);
  Do(R"(level {"ribbons":[{"color":3,"start":"Down","exit":"Right","points":[[0,0],[0,1],[1,1]]}],)"
     R"("blocks":[[0,0],[0,1],[1,1]]})");
  Wait(1);
  const auto board = Do("state")["board"];
  const auto cell = [&board](int x, int y) {
    for (const auto& each : board["cells"]) {
      if (each["cell"] == nlohmann::json::array({x, y})) return each;
    }
    throw std::runtime_error("no such cell");
  };
  Step(cell(0, 0), "press");
  Wait(0.5);
  // A step to where no block lies is refused.
  auto refusedAt = cell(0, 0);
  refusedAt["x"] = cell(1, 1)["x"];
  recorder.Take();
  Step(refusedAt);
  const Heard refusedStep = Listen(0.4);
  Step(cell(0, 0));
  Wait(0.4);
  recorder.Take();
  Heard tick;
  for (const auto& next : {cell(0, 1), cell(1, 1)}) {
    Step(next);
    tick = std::max(tick, Listen(0.3));
  }
  Do("release");
  Wait(3);
  EXPECT_NEAR(refusedStep.loudness, tick.loudness, 10) << "a refused step";

  // The others are played as the popups and the board play them, at full volume.
  for (const char* sound : {"board/exit_incorrect", "board/blocked", "board/out_of_time", "board/timer_tick",
                            "board/extra_time", "board/exit_correct", "board/level_complete", "board/mission_complete",
                            "board/mission_failed", "board/notice", "ui/denied", "ui/error", "ui/heart_lost",
                            "ui/coins", "ui/star_reward", "ui/hint_reward", "ui/unlock", "ui/purchase"}) {
    recorder.Take();
    kit::PlayUiSound(sound);
    const Heard heard = Listen(3.5);
    EXPECT_NEAR(heard.loudness, tick.loudness, 10) << sound << " against the tick's " << tick.loudness << " dB";
    EXPECT_LT(heard.peak, -3) << sound;
  }
}

}  // namespace
}  // namespace tavrin
