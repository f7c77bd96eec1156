#pragma once

#include "engine/run/event.h"
#include "engine/time/tween.h"
#include "gameplay/blocks/appearing_mechanic.h"

namespace tavrin {

class AudioSource;
class ParticleSystem;
class ParticleSystemTargetObject;
class PressurePlateLock;

/// A plate that holds its lock open for as long as a ribbon covers it.
class PressurePlateKey final : public AppearingBlockMechanic, public IBlockRibbonEventReceiver {
 public:
  struct Config {
    Animator* animator = nullptr;
    /// The key that flies to the lock.
    ParticleSystem* particles = nullptr;
    std::vector<ParticleSystemTargetObject*> particleTargets;
    AudioSource* collectedSound = nullptr;
    AudioSource* releasedSound = nullptr;
  };

  explicit PressurePlateKey(Config config) : AppearingBlockMechanic(*config.animator), config(std::move(config)) {}

  void Init(IBlock& owner, PressurePlateLock& lockInstance);
  void RibbonAddedBlock(IRibbon& ribbon) override;
  void RibbonRemovedBlock(IRibbon& ribbon) override;

  bool Collected() const { return collected; }
  PressurePlateLock* Lock() const { return lock; }

  Event<bool> OnCollectedChanged;

 private:
  void SetCollected(bool value);

  Config config;
  PressurePlateLock* lock = nullptr;
  /// The paths on it: two that cross there, or one counted again by way of a connected dot.
  int covers = 0;
  bool collected = false;
};

/// Refuses every step onto its cell while its plate is uncovered. Only its look waits for the key to arrive.
class PressurePlateLock final : public AppearingBlockMechanic, public ILocalRibbonBlocker {
 public:
  struct Config {
    Animator* animator = nullptr;
    /// In seconds of real time.
    float hideDelay = 1;
  };

  explicit PressurePlateLock(Config config) : AppearingBlockMechanic(*config.animator), config(config) {}

  void Init(IBlock& owner, PressurePlateKey& plate);
  void ResetObject() override;
  bool ShouldBlock(const IRibbon& ribbon, Vector2Int currentPos, Vector2Int nextPos) const override;

 private:
  void CollectedKey(bool collected);
  void ShowUnlocked(bool unlocked);

  Config config;
  Handle<PressurePlateKey> key;
  Tween waitTween;
};

Template<PressurePlateKey> PressurePlateKeyTemplate();
Template<PressurePlateLock> PressurePlateLockTemplate();

}  // namespace tavrin
