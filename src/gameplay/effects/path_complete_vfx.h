#pragma once

#include <vector>

#include "gameplay/board/block_mechanic.h"
#include "gameplay/level/setup/setup_level.h"

namespace tavrin {

class ParticleSystem;

/// The flash of one cell of a finished path.
class PathCompleteVFX final : public BaseBlockMechanics {
 public:
  explicit PathCompleteVFX(ParticleSystem& vfx) : vfx(vfx) {}

  void Init(IBlock& owner);
  void ResetObject() override;

 private:
  void ShowVFX(Vector2Int flashed);

  ParticleSystem& vfx;
};

class AudioSource;

/// On an exit: runs the flash back along the ribbon that is accepted there, and then bounces its train.
class PathCompleteVFXSequencer final : public BaseBlockMechanics {
 public:
  struct Config {
    AudioSource* sound = nullptr;
    /// Seconds for the whole ribbon, however long it is.
    float pathVFXDuration = 1;
    float trainBounceDelay = 0.5f;
  };

  explicit PathCompleteVFXSequencer(Config config) : config(config) {}

  void Init(IBlock& owner);
  void ResetObject() override;

 private:
  void StartSequence(IRibbon& ribbon);
  Routine Sequence(IRibbon* ribbon);

  Config config;
};

class PathCompleteVFXSetup final : public BaseSetupLevel {
 public:
  void Setup(ILevelSave& level) override;
};

}  // namespace tavrin
