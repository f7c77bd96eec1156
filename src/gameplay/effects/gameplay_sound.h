#pragma once

#include "core/game/game_state.h"
#include "core/pooling/lifecycle_interfaces.h"
#include "engine/audio/audio_source.h"
#include "engine/time/tween.h"

namespace tavrin {

/// The board's music and ambience: they play during a level, muffled while it is paused.
class GameplayMusic final : public Component, public virtual IReset {
 public:
  struct Config {
    AudioSource* musicSource = nullptr;
    AudioSource* ambienceSource = nullptr;
    /// In Hz.
    float playingCutoff = 22000;
    float pausedCutoff = 500;
  };

  explicit GameplayMusic(Config config) : config(config) {}

  void Init();
  void ResetObject() override;

 private:
  void GameStateChanged(GameState state);

  Config config;
  Tween lowPassTween;
};

GameplayMusic& AddGameplayMusic(Object& object);

/// Lets the board's sounds be heard only during a level.
class GameplaySoundFader final : public Component, public virtual IReset {
 public:
  void Init();
  void ResetObject() override;

 private:
  void GameStateChanged(GameState state);

  float fadeInDuration = 0.5f;
  float fadeOutDuration = 0.5f;
  Tween fadeTween;
};

}  // namespace tavrin
