/*
 * Keeps the mixer's parameters and listener state for the run, and works out a voice's settings by
 * walking from its group up through the parents. Gains multiply along the way, while the lowest
 * cutoff wins. The listener's volume and pause hold even for a voice without a group.
 */
#include "engine/audio/audio_mixer.h"

#include <algorithm>
#include <cmath>

#include "engine/run/run.h"

namespace tavrin {

float AudioMixer::GetFloat(std::string_view parameter, float unset) {
  const auto& parameters = PerRun<AudioMixer>().parameters;
  const auto found = parameters.find(parameter);
  return found == parameters.end() ? unset : found->second;
}

void AudioMixer::SetFloat(std::string_view parameter, float value) {
  auto& parameters = PerRun<AudioMixer>().parameters;
  // `emplace` alone would leave the value of a known parameter unchanged.
  if (const auto found = parameters.find(parameter); found != parameters.end()) {
    found->second = value;
  } else {
    parameters.emplace(parameter, value);
  }
}

bool AudioMixer::IsListenerPaused() { return PerRun<AudioMixer>().listenerPaused; }
void AudioMixer::SetListenerPaused(bool paused) { PerRun<AudioMixer>().listenerPaused = paused; }
float AudioMixer::ListenerVolume() { return PerRun<AudioMixer>().listenerVolume; }
void AudioMixer::SetListenerVolume(float volume) { PerRun<AudioMixer>().listenerVolume = volume; }

VoiceSettings AudioMixer::SettingsOf(const MixerGroup* group) {
  VoiceSettings settings{.gain = ListenerVolume(), .paused = IsListenerPaused()};
  for (; group; group = group->parent) {
    const float decibels = GetFloat(group->volumeParameter);
    // Each 20 decibels are a factor of 10: a group at -20 inside another at -20 comes to 0.01.
    settings.gain *= decibels <= kSilence ? 0 : std::pow(10.0f, decibels / 20);
    settings.lowPassCutoff =
        std::min(settings.lowPassCutoff, GetFloat(group->lowPassParameter, VoiceSettings::kOpenCutoff));
  }
  return settings;
}

}  // namespace tavrin
