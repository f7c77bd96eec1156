/*
 * Turns currency signals into particle effects. A creator listens from `Init` to `ResetObject` for
 * the signal type it is instantiated with, so coins and gems share the code but not the events. A
 * blast is spawned anew for a signal, while a trail replays one particle system that it is given.
 */
#pragma once

#include "core/signals/signal.h"
#include "engine/render/particle_system.h"
#include "ui/effects/currency_blast.h"

namespace tavrin {

/// A blast at a point of the world.
struct CoinBlastEffectSignal final : SignalBase<Vector2> {};
struct GemBlastEffectSignal final : SignalBase<Vector2> {};
/// A trail from the first point to the second.
struct CoinTrailEffectSignal final : SignalBase<Vector2, Vector2> {};
struct GemTrailEffectSignal final : SignalBase<Vector2, Vector2> {};

/// Spawns a blast below itself at each `EffectSignal`.
template <class EffectSignal>
class BlastEffectCreator final : public Component, public virtual IReset {
 public:
  explicit BlastEffectCreator(Template<CurrencyBlastParticleEffect> blastTemplate)
      : blastTemplate(std::move(blastTemplate)) {}

  void Init() { Signal::Get<EffectSignal>().AddListener(this, &BlastEffectCreator::PlayEffect); }
  void ResetObject() override { Signal::RemoveListeners<EffectSignal>(this); }
  void PlayEffect(Vector2 position) {
    // Spawned as a child of the creator, but placed by its world position, so the creator's own
    // place does not shift it.
    CurrencyBlastParticleEffect& blast = SpawnManager::Spawn(blastTemplate, &GetObject());
    blast.GetObject().SetPosition(position);
    // Started only after it has been placed.
    blast.Init();
  }

 private:
  Template<CurrencyBlastParticleEffect> blastTemplate;
};

/// Plays its one trail at each `EffectSignal`. The particles are steered to `targetTransform`.
template <class EffectSignal>
class TrailEffectCreator final : public Component, public virtual IReset {
 public:
  TrailEffectCreator(ParticleSystem& effect, UIRect& targetTransform)
      : effect(effect), targetTransform(targetTransform) {}

  void Init() { Signal::Get<EffectSignal>().AddListener(this, &TrailEffectCreator::PlayEffect); }
  void ResetObject() override { Signal::RemoveListeners<EffectSignal>(this); }
  // The points are in different spaces: `start` is local to the effect's parent, `final` is an
  // anchored position of the target. A signal during a trail moves the same system and target
  // again.
  void PlayEffect(Vector2 start, Vector2 final) {
    effect.GetObject().SetLocalPosition(start);
    effect.Play();
    targetTransform.SetAnchoredPosition(final);
  }

 private:
  ParticleSystem& effect;
  UIRect& targetTransform;
};

using CoinBlastEffectCreator = BlastEffectCreator<CoinBlastEffectSignal>;
using GemBlastEffectCreator = BlastEffectCreator<GemBlastEffectSignal>;
using CoinTrailEffectCreator = TrailEffectCreator<CoinTrailEffectSignal>;
using GemTrailEffectCreator = TrailEffectCreator<GemTrailEffectSignal>;

}  // namespace tavrin
