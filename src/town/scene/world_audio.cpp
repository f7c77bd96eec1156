/*
 * Fades the town's sound as the game enters and leaves the menu. WorldBGMusic tweens the volume of
 * its sources and stops them once faded out, while WorldSoundFader tweens one decibel value of the
 * mixer. Both begin silent, run in real time and end the fade under way before starting another.
 */
#include "town/scene/world_audio.h"

#include "core/audio/sounds.h"
#include "core/signals/application_signals.h"
#include "state/application/game_state_manager.h"

namespace tavrin {
namespace {

constexpr std::string_view WORLD_VFX_VOL = mixer::kWorldEffectsVolume;

// InExpo starts slowly and OutExpo starts fast, so a fade in stays quiet at first and a fade out
// drops at once.
Timing FadeTiming(bool fadeIn, float duration) { return {duration, fadeIn ? Ease::InExpo : Ease::OutExpo}; }

}  // namespace

void WorldBGMusic::Init() {
  initialVolume.clear();
  for (AudioSource* source : config.audioSources) {
    // The volume is noted before it is set to 0, as the target for later fades in. A source listed
    // twice keeps its first entry, because emplace does not overwrite it with that 0.
    initialVolume.emplace(source, source->Volume());
    source->SetVolume(0);
  }
  FadeMusicVolume(true, config.initialFadeDuration);
  Signal::Get<GameStateSignal>().AddListener(this, &WorldBGMusic::GameStateChanged);
}

void WorldBGMusic::ResetObject() {
  fadeTween.Kill();
  initialVolume.clear();
  for (AudioSource* source : config.audioSources) source->Stop();
  Signal::RemoveListeners<GameStateSignal>(this);
}

void WorldBGMusic::FadeMusicVolume(bool fadeIn, float duration) {
  fadeTween.Kill();
  fadeTween = Tween::Sequence(this).SetRealTime();
  // Appended fades run in turn, so two sources at 0.5 seconds each take one second in all.
  for (AudioSource* source : config.audioSources) fadeTween.Append(FadeTween(*source, fadeIn, duration));
}

Tween WorldBGMusic::FadeTween(AudioSource& source, bool fadeIn, float duration) {
  const Tween fade = Tween::To(PropertyOf<&AudioSource::Volume, &AudioSource::SetVolume>(source),
                               fadeIn ? initialVolume.at(&source) : 0, FadeTiming(fadeIn, duration));
  if (!fadeIn) return fade.OnComplete([&source] { source.Stop(); });
  // Play is called while the sequence is being built, so each source already runs at its present
  // volume while it waits for its turn.
  source.Play();
  return fade;
}

void WorldSoundFader::Init() {
  AudioMixer::SetFloat(WORLD_VFX_VOL, AudioMixer::kSilence);
  Signal::Get<SplashScreenClosedSignal>().AddListener(this, &WorldSoundFader::SplashScreenClosed);
}

void WorldSoundFader::ResetObject() {
  fadeTween.Kill();
  Signal::RemoveListeners<GameStateSignal, SplashScreenClosedSignal>(this);
}

void WorldSoundFader::SplashScreenClosed() {
  // Changes of state before this moment were not heard, so the present state is applied once by
  // hand before listening starts.
  GameStateChanged(GameStateManager::CurrentState());
  Signal::Get<GameStateSignal>().AddListener(this, &WorldSoundFader::GameStateChanged);
}

void WorldSoundFader::GameStateChanged(GameState state) {
  const bool fadeIn = state == GameState::InMenu;
  fadeTween.Kill();
  // Starting from the mixer's present value lets a fade that was cut short turn round without a
  // jump.
  fadeTween = Tween::Value(this, AudioMixer::GetFloat(WORLD_VFX_VOL), fadeIn ? 0 : AudioMixer::kSilence,
                           FadeTiming(fadeIn, fadeIn ? config.fadeInDuration : config.fadeOutDuration),
                           [](float decibels) { AudioMixer::SetFloat(WORLD_VFX_VOL, decibels); })
                  .SetRealTime();
}

}  // namespace tavrin
