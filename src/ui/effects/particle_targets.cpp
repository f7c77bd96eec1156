/*
 * Pulls live particles towards a point a little in each frame, by writing their positions
 * directly.
 */
#include "ui/effects/particle_targets.h"

#include "engine/time/time.h"

namespace tavrin {
namespace {

constexpr std::size_t kMostSteered = 100;

// With a curve of 1, 0.5 seconds left and a frame of 0.1, a particle covers 0.2 of what remains.
// One with no life left goes straight to the target, which also avoids dividing by zero.
void Steer(ParticleSystem& system, const Curve& moveCurve, Vector2 target) {
  const std::span<Particle> particles = system.Particles();
  for (Particle& particle : particles.first(std::min(particles.size(), kMostSteered))) {
    // The share of its way that it covers in this frame.
    const float share = particle.remainingLifetime > 0
                            ? moveCurve.Evaluate(particle.LifeShare()) * Time::Delta() / particle.remainingLifetime
                            : 1;
    particle.position = share >= 1 ? target : Lerp(particle.position, target, share);
  }
}

}  // namespace

void ParticleSystemTargetObject::SetTarget(Handle<Object> value) {
  target = value;
  UpdateTarget();
}

// The target is the origin, because `UpdateTarget` makes the target object the particles' space.
void ParticleSystemTargetObject::OnUpdate() { Steer(system, moveCurve, {}); }

void ParticleSystemTargetPosition::OnUpdate() { Steer(system, moveCurve, target); }

void SetTargetFromGameSetting::OnEnabled() {
  // The listener hears only later changes, so the present value is passed on first.
  system.SetTarget(target.GetValue());
  target.OnChange.AddListener(&system, &ParticleSystemTargetObject::SetTarget);
}

}  // namespace tavrin
