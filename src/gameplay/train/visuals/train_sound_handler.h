#pragma once

#include "core/numbers/ranges.h"
#include "core/pooling/lifecycle_interfaces.h"
#include "engine/audio/audio_source.h"
#include "gameplay/train/train_interfaces.h"

namespace tavrin {

/// The sounds of an engine: arriving, letting off steam while it waits, setting off and running.
class TrainSoundHandler final : public Component, public virtual IReset {
 public:
  struct Config {
    AudioSource* levelStartSound = nullptr;
    AudioSource* idleSound = nullptr;
    MinMaxFloat idlePlayDelay{8, 20};
    /// Seconds from the departure to the start sound, and from that to the running loop.
    float trainMoveDelayOffset = -0.5f;
    AudioSource* startedMovement = nullptr;
    float trainLoopDelay = 2;
    AudioSource* movementLoop = nullptr;
  };

  explicit TrainSoundHandler(Config config) : config(config) {}

  void Init(const ITrain& train);
  void ResetObject() override;

 private:
  void PlayLevelStartSound() { config.levelStartSound->Play(); }
  void PlayMovementSound(IRibbon& ribbon);
  void BecomeIdle();
  Routine Idle();

  Config config;
  const ITrain* parent = nullptr;
  RoutineHandle idleLoop;
};

}  // namespace tavrin
