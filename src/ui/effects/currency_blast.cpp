/*
 * Plays a burst of pooled icons that fan out in a ring and then stream to one point. `Init` clears
 * an earlier blast, spawns hidden particles at the origin and starts `Blast`, the routine that
 * times the rest. Routine and `ResetObject` share `particleList`, so the routine is stopped before
 * the list is emptied. Particles start their tweens through `Replace`, which lets a later step
 * take over from one still running.
 */
#include "ui/effects/currency_blast.h"

#include "core/collections/list_extensions.h"
#include "engine/canvas/graphic.h"

namespace tavrin {
namespace {

constexpr AnimatorParameter kStretch{"Stretch"};
constexpr float kIconSize = 104;

// Stores the new tween, kills the one it displaces, and hangs the callback on the new one only.
void Replace(Tween& running, Tween next, Tween::Callback onFinished) {
  std::exchange(running, next).Kill();
  if (onFinished) next.OnComplete(std::move(onFinished));
}

}  // namespace

void CurrenyParticle::Init() {
  animator.SetBool(kStretch, false);
  GetObject().SetLocalRotation(0);
}

void CurrenyParticle::ResetObject() {
  for (const Tween& tween : {fadeTween, moveTween, scaleTween, rotateTween}) tween.Kill();
}

void CurrenyParticle::Stretch() { animator.SetBool(kStretch, true); }

void CurrenyParticle::MoveAnimation(Vector2 target, const TweenParamCurveSet& p, Tween::Callback onFinished) {
  Replace(moveTween, Tween::Move(GetRect(), target, p), std::move(onFinished));
}

void CurrenyParticle::ScaleAnimation(Vector2 scale, const TweenParamCurveSet& p, Tween::Callback onFinished) {
  Replace(scaleTween, Tween::Scale(GetObject(), scale, p), std::move(onFinished));
}

void CurrenyParticle::FadeAnimation(float alpha, const TweenParamCurveSet& p, Tween::Callback onFinished) {
  Replace(fadeTween, Tween::Fade(canvasGroup, alpha, p), std::move(onFinished));
}

void CurrenyParticle::RotationAnimation(Vector2 from, Vector2 to, const TweenParamCurveSet& p,
                                        Tween::Callback onFinished) {
  // Equal points give no direction, so the angle is 0. The 90 makes a way straight up count as no
  // turn.
  const float degrees = from == to ? 0 : AngleOf(to - from) - 90;
  Replace(rotateTween, Tween::Rotate(GetObject(), degrees, p), std::move(onFinished));
}

Template<CurrenyParticle> CurrenyParticleTemplate(Sprite icon) {
  return {"Currency " + icon.Id(), [icon](Object& root) -> CurrenyParticle& {
            root.Add<UIRect>();
            Object& picture = AddImage(root, icon, Placement::Centered(Vector2(kIconSize))).GetObject();
            // The clip stretches the child picture while `ScaleAnimation` scales the root, so
            // neither overwrites the other.
            const Clip stretch = Clip().Stretch(picture, {{0, {1, 1}}, {0.4f, {0.8f, 1.3f}, Ease::InQuad}});
            auto& animator = root.Add<Animator>(AnimatorController().Switch(kStretch, {.turnOn = stretch}));
            return root.Add<CurrenyParticle>(root.Add<CanvasGroup>(), animator);
          }};
}

namespace CurrencyBlast {

void CurrencyBlastEffect::Init(int particleCount, Vector2 origin, Vector2 target) {
  ResetObject();
  finalPosition = target;
  for (int i = 0; i < particleCount; ++i) {
    CurrenyParticle& particle = SpawnManager::Spawn(config.particleTemplate, &GetObject());
    particle.Init();
    particle.SetAlpha(0);
    particle.GetRect().SetAnchoredPosition(origin);
    particleList.emplace_back(particle);
  }
  animationRoutine = StartRoutine(Blast());
}

void CurrencyBlastEffect::ResetObject() {
  animationRoutine.Stop();
  // The member list is already empty when the first particle goes back. Handles whose particle is
  // gone are skipped.
  for (const Handle<CurrenyParticle>& particle : std::exchange(particleList, {})) {
    if (particle) SpawnManager::Despawn(*particle);
  }
}

Routine CurrencyBlastEffect::Blast() {
  for (std::size_t i = 0; i < particleList.size(); ++i) {
    CurrenyParticle& particle = *particleList[i];
    // Equal steps round the circle: of 8 particles, the one with `i` = 2 goes to 360 * 2 / 8 = 90
    // degrees.
    const Vector2 way = UnitVectorAt(360.0f * static_cast<float>(i) / static_cast<float>(particleList.size()));
    const Vector2 target = particle.GetRect().AnchoredPosition() + way * GetRandom(config.explodeRadius);
    particle.MoveAnimation(target, config.explodeParam);
    // A pooled particle may still have the scale of 0 that ended its last flight.
    particle.ScaleAnimation({1, 1}, TweenParamCurveSet(0));
    particle.FadeAnimation(1, config.fadeInParam);
    particle.RotationAnimation(target, finalPosition, config.rotateParam);
  }
  co_await WaitSeconds(config.delayBeforeMove);

  ListExtensions::Shuffle(particleList);
  for (const Handle<CurrenyParticle>& particle : particleList) {
    // By default the first flight starts at 0.25 seconds and cuts the 0.35 second burst short. The
    // callback holds a handle because the effect may be gone when the tween ends.
    particle->MoveAnimation(finalPosition, config.moveParam, [effect = Handle(this)] {
      if (effect) effect->OnParticleReachedFinalPosition.Dispatch();
    });
    particle->ScaleAnimation({0, 0}, config.scaleParam);
    particle->Stretch();
    if (config.delayBetweenMove > 0) co_await WaitSeconds(config.delayBetweenMove);
  }
  // The loop has already waited once after the last launch, so by default the end comes about 0.05
  // + 0.55 = 0.6 seconds after it, past its 0.5 second flight.
  co_await WaitSeconds(config.moveParam.TotalTime() + config.delayBetweenMove);
  OnFinished.Dispatch();
}

}  // namespace CurrencyBlast

}  // namespace tavrin
