/*
 * Spawns pooled icons that fly along curves from one object to another. BaseBlast holds the list
 * of particles in flight, and both subclasses spawn and return them through it. The score screen
 * blast gives back each particle as it lands, while the trophy blast keeps its own until one
 * shared sequence has ended.
 */
#include "menu/popups/results/score_screen_blasts.h"

#include "core/animation/bezier.h"
#include "core/pooling/spawn_manager.h"
#include "engine/run/random.h"
#include "ui/kit/kit.h"

namespace tavrin {

Template<CanvasGroup> BlastParticleTemplate(Sprite icon) {
  return {fmt::format("Blast {}", icon.Id()), [icon](Object& root) -> CanvasGroup& {
            kit::Icon(icon, 96).BuildOn(root);
            return root.Add<CanvasGroup>();
          }};
}

// Despawn erases from the same vector, so the loop asks for the last element anew instead of
// iterating.
void BaseBlast::ResetObject() {
  while (!particles.empty()) Despawn(*particles.back());
}

CanvasGroup& BaseBlast::Spawn(const Template<CanvasGroup>& recipe, const Object& start) {
  CanvasGroup& particle = *particles.emplace_back(&SpawnManager::Spawn(recipe, &GetObject()));
  // A trophy ends its flight at scale 0 and alpha 0, so a reused particle would stay invisible
  // without these resets.
  particle.SetAlpha(1);
  particle.GetObject().SetLocalScale(1);
  particle.GetObject().SetPosition(start.Position());
  return particle;
}

void BaseBlast::Despawn(CanvasGroup& particle) {
  std::erase(particles, &particle);
  // Must come before the return to the pool, or an old tween could go on moving the particle in
  // its next use.
  Tween::KillAll(particle.GetObject());
  SpawnManager::Despawn(particle);
}

void ScoreScreenBlast::CreateBlast() {
  const Vector2 reach = config.pivotRandomness;
  for (int i = 0; i < config.blastParticleCount; ++i) {
    CanvasGroup& particle = Spawn(config.particleTemplate, *config.startPosition);
    const Vector2 pivot =
        GetObject().TransformPoint({Random::Range(-reach.x, reach.x), Random::Range(-reach.y, reach.y)});
    BeizerCurve::TweenBeizerMove(particle.GetObject(), config.blastParam.ease, config.blastParam.time,
                                 config.startPosition->Position(), config.endPosition->Position(), pivot)
        .SetDelay(config.blastParam.delay)
        .OnComplete([this, &particle] { Despawn(particle); });
  }
}

void TrophyBlastEffect::ResetObject() {
  tween.Kill();
  CleanParticles();
}

void TrophyBlastEffect::CreateBlast(int count) {
  ResetObject();
  tween = Tween::Sequence(this).OnComplete([this] { CleanParticles(); });
  for (int i = 0; i < count; ++i) {
    CanvasGroup& particle = Spawn(config.particleTemplate, *config.startPosition);
    Object& object = particle.GetObject();
    tween.Join(Tween::Sequence(this)
                   .AppendInterval(config.duration * static_cast<float>(i) / static_cast<float>(count) +
                                   config.moveParam.delay)
                   .Append(BeizerCurve::TweenBeizerMove(object, config.moveParam.ease, config.moveParam.time,
                                                        config.startPosition->Position(),
                                                        config.endPosition->Position(), config.pivot->Position()))
                   .Join(Tween::Scale(object, 0.0f, config.scaleParam))
                   .Join(Tween::Fade(particle, 0, config.fadeParam)));
  }
}

}  // namespace tavrin
