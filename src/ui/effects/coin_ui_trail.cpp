/*
 * Flies a sparkling trail along a curve between two points of the screen. `Init` clears what the
 * last flight left, bends the path to a random side and starts two tweens: one moves the trail and
 * reports its arrival, the other gives the object back to its pool.
 */
#include "ui/effects/coin_ui_trail.h"

#include "core/animation/bezier.h"
#include "core/pooling/spawn_manager.h"
#include "engine/canvas/graphic.h"
#include "ui/theme/palette.h"

namespace tavrin {
namespace {

// Counted from `Init`, not from the arrival, so the delay and time of the move have to fit into
// it, along with the fading of the last sparkles.
constexpr float kLifeSeconds = 5;

}  // namespace

void CoinUITrail::Init(Vector2 startScreenPosition, Vector2 endScreenPosition) {
  ParticleSystem& trail = *config.trail;
  trail.Stop();
  trail.Clear();
  trail.SetStartColor(ToColor(ColorPallet::UI_Gold));

  const UIRect& rect = UIRect::Of(GetObject());
  const Vector2 start = rect.ScreenToLocal(startScreenPosition);
  const Vector2 end = rect.ScreenToLocal(endScreenPosition);
  const Vector2 way = Normalized(end - start);
  const float pull = MinMaxExtensions::Random(config.randomRadius) * (Random::Value() < 0.5f ? -1.0f : 1.0f);
  // (-y, x) is the way turned by a quarter, so the pivot lies beside the middle of the line. From
  // (0, 0) to (100, 0) with a pull of 20 it is (50, 20), and with -20 it is (50, -20).
  const Vector2 pivot = (start + end) / 2.0f + Vector2(-way.y, way.x) * pull;

  const Affine& toWorld = GetObject().ToWorld();
  // Placed before it plays, because the trail emits by distance: a jump from the old place while
  // playing could leave sparkles along it.
  trail.GetObject().SetLocalPosition(start);
  trail.Play();
  moveTween.Kill();
  // The points were worked out in local space, but the move takes world positions.
  moveTween = BeizerCurve::TweenBeizerMove(trail.GetObject(), config.moveParam.time, toWorld.Point(start),
                                           toWorld.Point(end), toWorld.Point(pivot));
  SetEaseAndDelay(moveTween, config.moveParam).OnComplete([this] { OnFinished.Dispatch(); });
  RegisterForDespawn();
}

void CoinUITrail::ResetObject() {
  moveTween.Kill();
  despawnTween.Kill();
  // Listeners last for one use, so whoever waits for the arrival must subscribe again after each
  // spawn.
  OnFinished.RemoveAllListeners();
  config.trail->Stop();
  config.trail->Clear();
}

void CoinUITrail::RegisterForDespawn() {
  despawnTween.Kill();
  despawnTween = Tween::DelayedCall(this, kLifeSeconds, [this] { DespawnObject(); });
}

void CoinUITrail::DespawnObject() { SpawnManager::Despawn(*this); }

Template<CoinUITrail> CoinUITrailTemplate() {
  return {"CoinUITrail", [](Object& root) -> CoinUITrail& {
            // `Init` converts the screen points through this rect, so the root needs one.
            root.Add<UIRect>();
            ParticleSystem& trail = AddParticles(root, "Trail",
                                                 {.sprites = {"ui/fx/sparkle", "ui/fx/star"},
                                                  .loops = true,
                                                  .rateOverDistance = 0.045f,
                                                  .space = ParticleSystem::Space::World,
                                                  .lifetime = {0.3f, 0.6f},
                                                  .speed = {60, 220},
                                                  .size = {32, 72},
                                                  .spin = {-180, 180},
                                                  .sizeOverLife = {{0, 1}, {1, 0, Ease::InQuad}}});
            trail.GetObject().Add<EmbeddedRenderer>(trail);
            return root.Add<CoinUITrail>({.trail = &trail});
          }};
}

}  // namespace tavrin
