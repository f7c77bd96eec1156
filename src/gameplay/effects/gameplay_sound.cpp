/*
 * Makes the sound follow the game state: the music and ambience loops start and stop, a low-pass
 * cutoff slides between its playing and paused values, and the effects' volume fades. Both
 * components listen from Init to ResetObject and count a paused game as in a level. Each new tween
 * starts from the mixer's current value, so a change in mid-slide makes no jump.
 */
#include "gameplay/effects/gameplay_sound.h"

#include "core/audio/sounds.h"
#include "core/signals/application_signals.h"
#include "state/application/game_state_manager.h"

namespace tavrin {
namespace {

bool IsInLevel(GameState state) { return state == GameState::Playing || state == GameState::Paused; }

}  // namespace

void GameplayMusic::Init() {
  // Applied by hand, so that music set up in the middle of a level starts without waiting for the
  // next change.
  GameStateChanged(GameStateManager::CurrentState());
  Signal::Get<GameStateSignal>().AddListener(this, &GameplayMusic::GameStateChanged);
}

void GameplayMusic::ResetObject() {
  // InMenu stops both sources and returns before the tween is touched, so the tween is killed
  // separately.
  GameStateChanged(GameState::InMenu);
  lowPassTween.Kill();
  Signal::RemoveListeners<GameStateSignal>(this);
}

void GameplayMusic::GameStateChanged(GameState state) {
  for (AudioSource* source : {config.musicSource, config.ambienceSource}) {
    if (!IsInLevel(state)) {
      // A source that already plays is left alone, or pausing and resuming would start the loop
      // again.
      source->Stop();
    } else if (!source->IsPlaying()) {
      source->Play();
    }
  }
  if (!IsInLevel(state)) return;

  lowPassTween.Kill();
  // With the default cutoffs, a pause slides from 22000 Hz to 500 Hz in half a second, and
  // resuming slides back.
  lowPassTween = Tween::Value(this, AudioMixer::GetFloat(mixer::kGameplayLowPass, config.playingCutoff),
                              state == GameState::Paused ? config.pausedCutoff : config.playingCutoff, 0.5f,
                              [](float cutoff) { AudioMixer::SetFloat(mixer::kGameplayLowPass, cutoff); });
}

GameplayMusic& AddGameplayMusic(Object& object) {
  const auto addLoop = [&object](std::string clip) {
    return &object.Add<AudioSource>({.clip = std::move(clip), .group = &mixer::kGameplayMusic, .loop = true});
  };
  return object.Add<GameplayMusic>(
      {.musicSource = addLoop("music/board"), .ambienceSource = addLoop("board/ambience")});
}

void GameplaySoundFader::Init() {
  Signal::Get<GameStateSignal>().AddListener(this, &GameplaySoundFader::GameStateChanged);
}

void GameplaySoundFader::ResetObject() {
  fadeTween.Kill();
  Signal::RemoveListeners<GameStateSignal>(this);
}

void GameplaySoundFader::GameStateChanged(GameState state) {
  const bool heard = IsInLevel(state);
  fadeTween.Kill();
  // The values are decibels, so 0 means unchanged volume and not silence.
  fadeTween = Tween::Value(this, AudioMixer::GetFloat(mixer::kGameplayEffectsVolume), heard ? 0 : AudioMixer::kSilence,
                           {heard ? fadeInDuration : fadeOutDuration, Ease::OutExpo},
                           [](float decibels) { AudioMixer::SetFloat(mixer::kGameplayEffectsVolume, decibels); });
}

}  // namespace tavrin
