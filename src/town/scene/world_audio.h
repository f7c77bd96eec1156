#pragma once

#include <map>
#include <vector>

#include "core/game/game_state.h"
#include "core/pooling/lifecycle_interfaces.h"
#include "engine/audio/audio_source.h"
#include "engine/time/tween.h"

namespace tavrin {

/// Fades the town's music in and out with the menu, one source after the other.
class WorldBGMusic final : public Component, public IReset {
 public:
  struct Config {
    std::vector<AudioSource*> audioSources;
    float initialFadeDuration = 1;
    float fadeDuration = 0.5f;
  };

  explicit WorldBGMusic(Config config) : config(std::move(config)) {}

  void Init();
  void ResetObject() override;

  void GameStateChanged(GameState state) { FadeMusicVolume(state == GameState::InMenu, config.fadeDuration); }
  void FadeMusicVolume(bool fadeIn, float duration);

 private:
  Tween FadeTween(AudioSource& source, bool fadeIn, float duration);

  Config config;
  Tween fadeTween;
  std::map<const AudioSource*, float> initialVolume;
};

/// Lets the town's sound effects be heard only in the menu, and not before the splash screen has closed.
class WorldSoundFader final : public Component, public IReset {
 public:
  struct Config {
    float fadeInDuration = 0.5f;
    float fadeOutDuration = 0.5f;
  };

  explicit WorldSoundFader(const Config& config) : config(config) {}

  void Init();
  void ResetObject() override;

  void SplashScreenClosed();
  void GameStateChanged(GameState state);

 private:
  Config config;
  Tween fadeTween;
};

}  // namespace tavrin
