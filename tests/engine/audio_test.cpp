/*
 * Plays sounds on the run's clock and checks when they start and end, then records a looping sound
 * and compares its loudness and brightness as the mixer's parameters change.
 */
#include "engine/audio/audio_source.h"
#include "support/audio_recorder.h"
#include "support/run_test.h"

namespace tavrin {
namespace {

using testing::ElementsAre;

// The sound plays in the inner group, so the volume reaches it only through the parent.
constexpr MixerGroup kOuter{.volumeParameter = "Volume"};
constexpr MixerGroup kInner{.parent = &kOuter, .lowPassParameter = "Cutoff"};

// A base listed before RunTest, so the recorder is constructed before the run and destroyed after
// it.
struct RecorderHolder {
  AudioRecorder recorder;
};
class AudioTest : protected RecorderHolder, public RunTest {};

TEST_F(AudioTest, WithoutADeviceSoundsStillTakeTheirTime) {
  int starts = 0;
  Audio::ClipStarted().AddListener([&] { ++starts; });
  Object& speaker = Object::Create("Speaker");
  AudioSource& oneSecond = speaker.Add<AudioSource>({.clip = "board/exit_correct", .pitch = 2});

  oneSecond.PlayDelayed(1);
  AudioMixer::SetListenerPaused(true);
  Seconds(2);
  EXPECT_EQ(starts, 0);
  AudioMixer::SetListenerPaused(false);
  // The delay stood still during the pause. One second of it and half a second of sound at pitch 2
  // end at 1.5, between the two checks.
  Seconds(1.4);
  EXPECT_TRUE(oneSecond.IsPlaying());
  Seconds(0.2);
  EXPECT_FALSE(oneSecond.IsPlaying());

  oneSecond.PlayDelayed(0.1f);
  // Switching the object off drops the delayed start, so the count stays at 1.
  speaker.SetActive(false);
  speaker.SetActive(true);
  oneSecond.PlayOneShot("no/such_sound");
  Seconds(1);
  EXPECT_EQ(starts, 1);
  EXPECT_THAT(Console::TakeErrors(), ElementsAre("There is no sound named no/such_sound"));
}

TEST_F(AudioTest, TheMixerShapesAStreamedSound) {
  recorder.Listen();
  AudioSource& music = Object::Create("Music").Add<AudioSource>({.clip = "music/town", .group = &kInner, .loop = true});
  const auto listen = [&] {
    music.Stop();
    Seconds(0.2);
    recorder.Take();
    music.Play();
    Seconds(3);
    return recorder.Take();
  };

  const auto open = listen();
  EXPECT_GT(open.loudness, 0.01);
  AudioMixer::SetFloat("Volume", -6);
  // -6 dB is a factor of 10^(-6/20), about 0.5.
  EXPECT_NEAR(listen().loudness / open.loudness, 0.5, 0.02);
  AudioMixer::SetFloat("Cutoff", 500);
  EXPECT_LT(listen().brightness / open.brightness, 0.7);
  AudioMixer::SetFloat("Volume", AudioMixer::kSilence);
  EXPECT_LT(listen().peak, 1e-4);
}

}  // namespace
}  // namespace tavrin
