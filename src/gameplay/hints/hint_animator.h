#pragma once

#include <array>
#include <vector>

#include "core/animation/animation_settings.h"
#include "gameplay/board/block_mechanic.h"
#include "gameplay/level/setup/block_setup.h"

namespace tavrin {

class AudioSource;
class ParticleSystem;

/// One cell's part in a hint. The one on the path's first cell runs the sequence: it pulls the ribbon back, and then
/// plays the path over and over until the ribbon is accepted or the level restarts.
class HintAnimator final : public BaseBlockMechanics {
 public:
  static constexpr std::array SoundPitch{1.0f, 1.1f, 1.3f, 1.5f, 1.7f, 1.5f, 1.3f, 1.1f};

  struct Config {
    ParticleSystem* startVFX = nullptr;
    ParticleSystem* pathVFX = nullptr;
    /// Its x axis is turned towards the next cell.
    Object* rotatedTransform = nullptr;
    /// Shown only where there is a next cell.
    std::vector<Object*> extraDiamonds;
    std::vector<ParticleSystem*> coloredParticles;
    AudioSource* sound = nullptr;
    /// Seconds after the start effect, between two cells, and between two passes.
    float pathVFXStartDelay = 0.5f;
    float pathVFXSequenceDelay = 0.5f;
    float pathVFXRestartDelay = 0.5f;
    ShakeConfig startCameraShake{{.time = 0.25f, .strength = 0.06f}};
    float reduceVolumeByPerLoop = 0.2f;
  };

  explicit HintAnimator(Config config) : config(std::move(config)) {}

  void Init(IBlock& owner);
  void ResetObject() override;

  /// A running hint has taken it.
  bool IsBeingUsed() const { return users > 0; }

 private:
  void ShowHint(IRibbon& hinted, const std::vector<Vector2Int>& cells);
  void RibbonCompleted(IRibbon& completed);
  void StopHint();

  void FillHintAnimators(std::vector<Vector2Int> cells);
  void ReleaseHintAnimators();
  void SetColor(const IRibbon& hinted);

  Routine HintSequence();
  Routine HintPathSequence();
  int GetLastCorrectPathIndex() const;
  void PlayCell(int index, int tone);
  void RotateDiamondTransform(int index);

  Config config;
  RoutineHandle hintRoutine;
  IRibbon* ribbon = nullptr;
  std::vector<Vector2Int> path;
  /// One for each cell of the path.
  std::vector<HintAnimator*> hintAnimators;
  int users = 0;
};

Template<HintAnimator> HintAnimatorTemplate();

/// An animator for each time that a stored path passes a cell, and one on each cell that only another solution enters.
class HintAnimatorSetup final : public TemplateSetup<HintAnimator> {
 public:
  using TemplateSetup::TemplateSetup;
  void Setup(ILevelSave& level) override;
};

}  // namespace tavrin
