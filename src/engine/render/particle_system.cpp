/*
 * Moves, emits and draws an emitter's particles. While enabled, `Advance` runs in the effects
 * phase: it moves the live particles, drops the expired ones, then has `EmitFor` add new ones from
 * the rates and bursts. Emission comes last because `Emit` already moves a newborn through its own
 * age, and a second move would put it ahead. `SimulationToWorld` defines the space that positions
 * are kept in, so changing that space means converting the live particles too.
 */
#include "engine/render/particle_system.h"

#include "engine/render/sprite_shapes.h"
#include "engine/run/random.h"
#include "engine/run/run.h"
#include "engine/time/time.h"

namespace tavrin {
namespace {

constexpr float kShortestRound = 0.01f;
/// So that rounding does not cost a round its last particle.
constexpr float kTolerance = 1e-3f;

float Roll(ParticleSystem::Between range) {
  // A fixed value takes no random number, so it does not shift the sequence for other rolls.
  return range.min == range.max ? range.min : Random::Range(range.min, range.max);
}

template <class T>
T PickFrom(const std::vector<T>& choices) {
  if (choices.size() < 2) return choices.empty() ? T() : choices.front();
  return choices[static_cast<std::size_t>(Random::Range(0, static_cast<int>(choices.size())))];
}

}  // namespace

// The base is initialised first, so it reads `settings` before they are moved from.
ParticleSystem::ParticleSystem(Config settings)
    : Renderer(settings.order, settings.sortingLayer), config(std::move(settings)) {
  // `EmitFor` takes whole rounds off the time in a loop, which would not end with a duration of
  // zero.
  config.duration = std::max(config.duration, kShortestRound);
}

void ParticleSystem::Play() {
  GetObject().ForEachInChildren<ParticleSystem>([](ParticleSystem& system) {
    if (system.GetObject().IsActiveInHierarchy()) system.Restart();
  });
}

void ParticleSystem::Stop() {
  GetObject().ForEachInChildren<ParticleSystem>([](ParticleSystem& system) { system.emitting = false; });
}

void ParticleSystem::Clear() {
  GetObject().ForEachInChildren<ParticleSystem>([](ParticleSystem& system) { system.particles.clear(); });
}

void ParticleSystem::SetCustomSpace(Object* target) {
  // Must be taken before the fields below change, as it depends on them.
  const Affine oldToWorld = SimulationToWorld();
  customSpace = target;
  customOrigin = target ? std::optional(target->Position()) : std::nullopt;

  // From old space to world to new: from world space, a particle at (5, 2) with the target at (3,
  // 0) lands at (2, 2).
  const Affine oldToNew = SimulationToWorld().Inverse() * oldToWorld;
  for (Particle& particle : particles) {
    particle.position = oldToNew.Point(particle.position);
    particle.velocity = oldToNew.Vector(particle.velocity);
    particle.unit *= MeanScaleOf(oldToNew);
  }
}

void ParticleSystem::OnEnabled() {
  Run::On(Phase::Effects).AddListener(this, &ParticleSystem::Advance);
  if (config.playsOnEnable) Restart();
}

void ParticleSystem::OnDisabled() {
  Run::On(Phase::Effects).RemoveListener(this, &ParticleSystem::Advance);
  emitting = false;
  particles.clear();
}

void ParticleSystem::Restart() {
  emitting = true;
  time = owed = 0;
  // One count for each burst, as `EmitBursts` indexes both lists alike.
  cyclesDone.assign(config.bursts.size(), 0);
  // It may yet be put in place in this frame, and must leave no streak on the way there.
  lastPosition.reset();
}

void ParticleSystem::Advance() {
  if (!IsAlive() || !IsActiveAndEnabled()) return;
  // Refreshed while the target lives, so that once it is gone the next line can still convert the
  // particles from where it last stood.
  if (customSpace) customOrigin = customSpace->Position();
  if (customOrigin && !customSpace) SetCustomSpace(nullptr);

  const float seconds = Time::Delta();
  for (Particle& particle : particles) Move(particle, seconds);
  // Keeps the order, on which `Particles` being oldest first depends.
  std::erase_if(particles, [](const Particle& particle) { return particle.remainingLifetime <= 0; });
  if (emitting) EmitFor(seconds);
}

void ParticleSystem::Move(Particle& particle, float seconds) const {
  const Vector2 before = particle.velocity;
  particle.velocity += config.gravity * (particle.unit * seconds);
  // Exponential, so two half steps slow it as much as one whole step.
  if (config.drag != 0) particle.velocity *= std::exp(-config.drag * seconds);
  // The mean of the old and new velocity: from rest, reaching speed 1 in 0.1 seconds moves it
  // 0.05, whatever the frame rate if there is no drag.
  particle.position += (before + particle.velocity) * (seconds / 2);
  particle.rotation += particle.spin * config.spinOverLife.Evaluate(particle.LifeShare()) * seconds;
  particle.remainingLifetime -= seconds;
}

void ParticleSystem::EmitFor(float seconds) {
  const Vector2 position = GetObject().Position();
  // Points back to the last place, and is zero in the first frame after `Restart`, when there is
  // none.
  const Vector2 lag = std::exchange(lastPosition, position).value_or(position) - position;
  const float unit = MeanScaleOf(GetObject().ToWorld());
  const float distance = unit > 0 ? glm::length(lag) / unit : 0;

  // Each particle is born at its own moment and place within the frame, so that a stream is even at any frame rate.
  const float activeShare = config.loops ? 1 : InverseLerp(time, time + seconds, config.duration);
  // Only the part of the frame before the round's end earns: at 0.9 of a round of 1, a frame of
  // 0.2 seconds counts half.
  const float earned = (config.rateOverTime * seconds + config.rateOverDistance * distance) * activeShare;
  if (earned > 0) {
    // The cap keeps a very long frame from looping far beyond what can live at once.
    owed = std::min(owed + earned, static_cast<float>(config.maxParticles) + 1);
    while (owed + kTolerance >= 1) {
      owed -= 1;
      // With 0.5 owed before and 2 earned, the first particle leaves 1.5 owed, so it was born a
      // quarter into the frame and has 0.75 of it behind it; the second has 0.25.
      const float shareSince = 1 - activeShare * Clamp01(1 - owed / earned);
      Emit(seconds * shareSince, lag * shareSince);
    }
  }

  time += seconds;
  // The ending round's bursts go out before its time is taken off, so their ages come out right:
  // at 1.2 in a round of 1, a burst due at 0.9 is 0.3 old.
  while (config.loops && time >= config.duration) {
    EmitBursts();
    time -= config.duration;
    cyclesDone.assign(config.bursts.size(), 0);
  }
  const bool burstsToCome = EmitBursts();
  emitting = config.loops || burstsToCome || time < config.duration;
}

bool ParticleSystem::EmitBursts() {
  bool moreToCome = false;
  for (std::size_t i = 0; i < config.bursts.size(); ++i) {
    const Burst& burst = config.bursts[i];
    // A reference, so the count carries over to later frames. From 0.5 at intervals of 0.25, three
    // cycles fall due at 0.5, 0.75 and 1; a looping round of 1 leaves out the last.
    for (int& cycle = cyclesDone[i]; cycle < burst.cycles; ++cycle) {
      const float due = burst.time + (cycle > 0 ? static_cast<float>(cycle) * burst.interval : 0);
      if (due > time || (config.loops && due >= config.duration)) break;
      for (int count = 0; count < burst.count; ++count) Emit(time - due);
    }
    moreToCome = moreToCome || cyclesDone[i] < burst.cycles;
  }
  return moreToCome;
}

void ParticleSystem::Emit(float age, Vector2 lag) {
  // Above the limit a particle is dropped, not put off.
  if (std::ssize(particles) >= config.maxParticles) return;

  Affine toSimulation;
  if (customOrigin || config.space == Space::World) {
    toSimulation = GetObject().ToWorld();
    // World and custom spaces have no rotation or scale, so subtracting their origin is enough;
    // `lag` sets the emitter back to where it was at the birth.
    toSimulation.origin += lag - SimulationToWorld().origin;
  }
  const Vector2 heading = UnitVectorAt(Roll(config.direction));
  const Vector2 inBox{Roll({-config.box.x / 2, config.box.x / 2}), Roll({-config.box.y / 2, config.box.y / 2})};
  const float lifetime = Roll(config.lifetime);
  // It would be gone before the frame ends. This also keeps a zero lifetime from the division in
  // `LifeShare`.
  if (lifetime <= age) return;

  Move(particles.emplace_back(Particle{.position = toSimulation.Point(inBox + heading * Roll(config.radius)),
                                       .velocity = toSimulation.Vector(heading * Roll(config.speed)),
                                       .startLifetime = lifetime,
                                       .remainingLifetime = lifetime,
                                       .rotation = Roll(config.rotation),
                                       .spin = Roll(config.spin),
                                       .size = Roll(config.size),
                                       .unit = MeanScaleOf(toSimulation),
                                       .phase = config.flutter != 0 ? Random::Value() : 0,
                                       .color = config.startColor * PickFrom(config.colors),
                                       .sprite = PickFrom(config.sprites)}),
       age);
}

Affine ParticleSystem::SimulationToWorld() const {
  if (customOrigin) return {.origin = customSpace ? customSpace->Position() : *customOrigin};
  return config.space == Space::Local ? GetObject().ToWorld() : Affine();
}

void ParticleSystem::Draw(DrawList& list) {
  if (particles.empty()) return;
  const Affine toWorld = SimulationToWorld();
  for (const Particle& particle : particles) {
    if (!particle.sprite) continue;
    const float share = particle.LifeShare();
    Vector2 scale(particle.size * particle.unit * config.sizeOverLife.Evaluate(share));
    if (config.flutter != 0) {
      // The height follows a cosine of the turns made: from phase 0, a flutter of 2 gives half a
      // turn after 0.25 seconds, which draws the sprite upside down.
      scale.y *= std::cos(2 * kPi * (particle.phase + config.flutter * share * particle.startLifetime));
    }
    const float rotation = particle.rotation + (config.facesVelocity ? AngleOf(particle.velocity) : 0);
    // Divided by its own width below, a 64 by 32 sprite becomes 1 by 0.5, so that `size` is the
    // width.
    const Vector2 pixels = particle.sprite.PixelSize();

    list.SetTransform(toWorld * Affine::From(particle.position, rotation, scale));
    DrawSprite(list, particle.sprite, particle.sprite.RectAt(pixels / pixels.x),
               particle.color * config.colorOverLife.Evaluate(share));
  }
}

ParticleSystem& AddParticles(Object& parent, std::string name, ParticleSystem::Config config, Vector2 position) {
  return parent.AddChild(std::move(name), position).Add<ParticleSystem>(std::move(config));
}

}  // namespace tavrin
