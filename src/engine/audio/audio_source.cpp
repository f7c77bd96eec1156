/*
 * Passes each request on to the run's `Audio` with this component as its source; nothing here
 * changes the voice count that `IsPlaying` reads.
 */
#include "engine/audio/audio_source.h"

#include "engine/audio/audio.h"
#include "engine/run/run.h"

namespace tavrin {

AudioSource::AudioSource(Config config) : config(std::move(config)) {
  if (!Clip().empty()) PerRun<Audio>().FindClip(Clip());
}

void AudioSource::PlayDelayed(float seconds) {
  Audio& audio = PerRun<Audio>();
  // One-shots are spared, so what ends here is an earlier `Play`.
  audio.Stop(*this, /*oneShotsToo=*/false);
  audio.Start(config.clip, {.source = this, .delay = seconds, .loop = config.loop});
}

void AudioSource::PlayOneShot(std::string_view clip, float volumeScale) {
  PerRun<Audio>().Start(clip, {.source = this, .volumeScale = volumeScale, .oneShot = true});
}

void AudioSource::Stop() {
  if (IsPlaying()) PerRun<Audio>().Stop(*this, /*oneShotsToo=*/true);
}

void AudioSource::OnEnabled() {
  if (config.playOnEnable) Play();
}

}  // namespace tavrin
