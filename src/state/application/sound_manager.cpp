/*
 * Turns three switches into mixer volumes: the master from a flag held here, music and effects
 * from the saved preferences. The signals for music and effects only write the preferences, whose
 * change events then start the fade. The master switch has no setting behind it, so its toggle
 * starts the fade itself.
 */
#include "state/application/sound_manager.h"

#include "core/audio/sounds.h"
#include "core/signals/application_signals.h"
#include "state/application/preferences.h"

namespace tavrin {

namespace {

constexpr float kFadeSeconds = 0.5f;

}  // namespace

void SoundManager::InitManager() {
  soundEnabled = true;
  // Zero seconds, so the saved switches take hold without a fade.
  UpdateVolumes(0);
  Preferences().sfxEnabled.OnChange.AddListener(this, &SoundManager::OnSwitchChanged);
  Preferences().musicEnabled.OnChange.AddListener(this, &SoundManager::OnSwitchChanged);
  Signal::Get<ToggleSFXSignal>().AddListener(this, &SoundManager::SetSFXValue);
  Signal::Get<ToggleMusicSignal>().AddListener(this, &SoundManager::SetMusicValue);
  Signal::Get<ToggleAllSoundSignal>().AddListener(this, &SoundManager::ToggleAllSound);
}

void SoundManager::ResetObject() {
  Preferences().sfxEnabled.OnChange.RemoveListeners(this);
  Preferences().musicEnabled.OnChange.RemoveListeners(this);
  Signal::Get<ToggleSFXSignal>().RemoveListeners(this);
  Signal::Get<ToggleMusicSignal>().RemoveListeners(this);
  Signal::Get<ToggleAllSoundSignal>().RemoveListeners(this);
}

void SoundManager::ToggleAllSound(bool enabled) {
  soundEnabled = enabled;
  OnSwitchChanged();
}

void SoundManager::SetSFXValue(bool enabled) { Preferences().sfxEnabled.SetValue(enabled); }
void SoundManager::SetMusicValue(bool enabled) { Preferences().musicEnabled.SetValue(enabled); }
void SoundManager::OnSwitchChanged() { UpdateVolumes(kFadeSeconds); }

void SoundManager::UpdateVolumes(float transition) {
  // The setter runs after `fade` has returned, so it copies the view of the name; the characters
  // behind it must outlast the tween.
  const auto fade = [&](std::string_view parameter, bool on) {
    return Tween::Value(this, AudioMixer::GetFloat(parameter), on ? 0.0f : AudioMixer::kSilence, transition,
                        [parameter](float decibels) { AudioMixer::SetFloat(parameter, decibels); });
  };
  // The old sequence would go on writing the same parameters as the new one, so it has to end
  // first.
  transitionTween.Kill();
  transitionTween = Tween::Sequence(this)
                        .Append(fade(mixer::kMasterVolume, soundEnabled))
                        .Join(fade(mixer::kMusicVolume, Preferences().musicEnabled.GetValue()))
                        .Join(fade(mixer::kSfxVolume, Preferences().sfxEnabled.GetValue()));
}

}  // namespace tavrin
