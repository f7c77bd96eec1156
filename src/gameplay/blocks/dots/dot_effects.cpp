/*
 * Holds two pooled effects for a covered dot: a ball that flies off along a curve with its shadow,
 * and a magnet that holds until it is popped and then falls. Each is spawned from its template,
 * set up by Init and put back by ResetObject, so Init has to undo whatever the previous use left
 * behind. The ball despawns when its flight ends, while the magnet needs DespawnAfter or a level
 * reset. Tweens are killed on reset so that none acts on a later use.
 */
#include "gameplay/blocks/dots/dot_effects.h"

#include "core/animation/bezier.h"
#include "core/audio/sounds.h"
#include "core/geometry/color_extensions.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/trail_renderer.h"
#include "engine/run/random.h"
#include "gameplay/blocks/block_art.h"
#include "ui/theme/palette.h"

namespace tavrin {
namespace {

constexpr std::array kMagnetSprites{"board/dot/magnet", "board/dot/magnet_2", "board/dot/magnet_3"};

float EitherWay(float magnitude) { return Random::Value() > 0.5f ? magnitude : -magnitude; }

/// For a sound that comes together with a step's own.
AudioSource& AddQuietSound(Object& object, std::string clip) {
  AudioSource& sound = AddBoardSound(object, std::move(clip));
  sound.SetVolume(0.5f);
  return sound;
}

}  // namespace

// Templates keep the address of this one setting and read its value at the start of each flight,
// so a new target applies from the next ball on.
Vector3GameSetting& KnockoverTargetPosition() {
  struct Settings {
    Vector3GameSetting target{Vector3(2, 13, 0)};
  };
  return PerRun<Settings>().target;
}

void BlockKnockoverAnimation::SpawnAt(const Template<BlockKnockoverAnimation>& effect, const Object& dot) {
  SpawnManager::Spawn(effect, dot.Position()).Init(ToColor(ColorPallet::DarkGrey));
}

// The trails go back to the start before the flight begins, because the tween moves them and not
// the root.
void BlockKnockoverAnimation::Init(Color color) {
  PrepareTrails(color);
  StartMovement();
  RegisterForDespawn();
  config.sound->Play();
}

void BlockKnockoverAnimation::ResetObject() {
  moveTween.Kill();
  for (TrailRenderer* trail : {config.trailRenderer, config.shadowTrail}) {
    trail->SetEmitting(false);
    trail->Clear();
  }
  UnregisterFromDespawn();
}

// The order matters: a trail is moved back first, then cleared, and emits only after that.
// Otherwise it could draw a streak from the end of the last flight to the new start.
void BlockKnockoverAnimation::PrepareTrails(Color color) {
  config.trailRenderer->SetGradient(ColorExtensions::ToGradient(color, 0.5f));
  config.ball->SetColor(color);
  for (TrailRenderer* trail : {config.trailRenderer, config.shadowTrail}) {
    trail->GetObject().SetLocalPosition({});
    trail->Clear();
    trail->SetEmitting(true);
  }
}

void BlockKnockoverAnimation::StartMovement() {
  moveTween.Kill();
  const Vector2 start = GetObject().Position();
  // Drops the z of the setting: (2, 13, 0) becomes (2, 13).
  const Vector2 end(config.targetPosition->GetValue());
  const auto fly = [&](TrailRenderer& trail, Vector2 pivot) {
    const TweenParamCurveSet& param = config.moveParam;
    return BeizerCurve::TweenBeizerMove(trail.GetObject(), param.ease, param.time, start, end, pivot)
        .SetDelay(param.delay);
  };
  // Both curves share start and end and differ only in the control point, so the shadow parts from
  // the ball in flight and meets it again at the target. With the template's offsets, a start of
  // (0, 0) gives (4, 0.5) for the ball and (5, -0.5) for the shadow.
  moveTween = Tween::Sequence(this)
                  .Append(fly(*config.trailRenderer, CalculatePivot(start)))
                  .Join(fly(*config.shadowTrail, CalculatePivot(start) + config.shadowOffset))
                  .OnComplete([this] { DespawnObject(); });
}

// Reverses what Pop did: physics off, field on, and back to the layer of the pieces.
void MagnetFalloff::Init(int pairIndex) {
  config.body->SetSimulated(false);
  poped = false;
  // The looks repeat after three pairs: index 4 gives 4 % 3 = 1, the second sprite.
  config.spriteRenderer->SetSprite(kMagnetSprites[static_cast<std::size_t>(pairIndex) % kMagnetSprites.size()]);
  config.field->SetActive(true);
  config.sortingGroup->SetSortingLayer(SortingLayers::kPieces);
  RegisterForDespawn();
}

// Clearing the upright hold and switching on the body go together; with the hold still on, the
// sprites would not tumble. The body is simulated before the impulses so that they have something
// live to act on.
void MagnetFalloff::Pop() {
  poped = true;
  config.field->SetActive(false);
  config.sortingGroup->SetSortingLayer(SortingLayers::kEffects);
  config.sound->Play();
  config.body->SetSimulated(true);
  // Push and spin choose their signs separately, so the magnet may turn either way whichever side
  // it goes.
  config.body->AddImpulse({EitherWay(config.popForce.x), 0});
  config.body->AddAngularImpulse(EitherWay(config.rotationForce));
}

// A second call replaces the first wait, so only the latest one counts.
void MagnetFalloff::DespawnAfter(float seconds) {
  despawn.Kill();
  despawn = Tween::DelayedCall(this, seconds, [this] { DespawnObject(); });
}

void MagnetFalloff::ResetObject() {
  UnregisterFromDespawn();
  // The magnet may go before its time is up, on a level reset for instance; a wait left running
  // would then despawn whoever uses it next.
  despawn.Kill();
  config.body->SetSimulated(false);
}

void MagnetFalloff::OnLateUpdate() {
  // While it holds, the magnet is a child of a dot that turns in order to lean, and this cancels
  // that turn. Once popped, it keeps the spin of its body.
  if (!poped) config.upright->SetRotation(0);
}

Template<BlockKnockoverAnimation> BlockKnockoverTemplate() {
  return {"BlockKnockover", [](Object& root) -> BlockKnockoverAnimation& {
            constexpr float kFlightSeconds = 0.7f;
            const auto addTrail = [&](std::string name, int layer, Color color) -> TrailRenderer& {
              return root.AddChild(std::move(name))
                  .Add<TrailRenderer>({.sprite = "board/fx/trail",
                                       .sortingLayer = layer,
                                       .lifetime = 0.08f,
                                       .width = 0.16f,
                                       .gradient = color});
            };
            auto& shadow = addTrail("Shadow", SortingLayers::kPieces, Color::Black().WithAlpha(0.1f));
            auto& trail = addTrail("Trail", SortingLayers::kEffects, Color::White());
            const SpriteOptions atTip{.order = 1, .sortingLayer = SortingLayers::kEffects};
            // A child of the trail, so the tween that moves the trail carries the ball with it,
            // and the shine in turn spins with the ball.
            auto& ball = AddSprite(trail.GetObject(), "board/dot/ball", atTip);
            AddSprite(ball.GetObject(), "board/dot/shine", atTip);

            // It swells as it leaves the ground, and dwindles so as not to distract from the board.
            const ClipKeys<float> size{{0, 1}, {0.12f, 1.35f, Ease::OutQuad}, {kFlightSeconds, 0, Ease::InQuad}};
            // The size reaches 0 after the same time constant that the flight uses, so the ball is
            // gone just as it arrives. The spin of -720 degrees makes two full turns.
            root.Add<Animator>(AnimatorController().Always(
                Clip().Scale(trail, size).Scale(shadow, size).Rotate(ball, {{0, 0}, {kFlightSeconds, -720}})));
            return root.Add<BlockKnockoverAnimation>({.trailRenderer = &trail,
                                                      .shadowTrail = &shadow,
                                                      .ball = &ball,
                                                      .sound = &AddQuietSound(root, "board/dot_tumble"),
                                                      .targetPosition = &KnockoverTargetPosition(),
                                                      .moveParam = {kFlightSeconds, CurveOf(Ease::InSine)},
                                                      .pivotOffset = {4, 0.5f},
                                                      .shadowOffset = {1, -1}});
          }};
}

Template<MagnetFalloff> MagnetFalloffTemplate() {
  return {"MagnetFalloff", [](Object& root) -> MagnetFalloff& {
            Object& upright = root.AddChild("Upright");
            // The first sprite only stands in until Init picks the one for the pair.
            auto& magnet = AddSprite(upright, kMagnetSprites.front(), {.position = {0, 0.02f}});
            auto& field = AddSprite(upright, "board/dot/magnet_field");
            root.Add<Animator>(AnimatorController()
                                   .Always(PopIn(upright))
                                   .Always(Clip().Alpha(field, {{0, 1}, {1 / 6.0f, 0.35f}, {1 / 3.0f, 1}}).Loop()));
            // The sorting order of 4 above the dot's base puts the magnet over the ball's shadow,
            // body and shine, which take 1 to 3.
            return root.Add<MagnetFalloff>({.upright = &upright,
                                            .spriteRenderer = &magnet,
                                            .field = &field.GetObject(),
                                            .sortingGroup = &root.Add<SortingGroup>(PieceOrder::kDot + 4),
                                            .body = &root.Add<RigidBody>({.gravityScale = 1.5f}),
                                            .sound = &AddQuietSound(root, "board/magnet_fall"),
                                            .popForce = {2, 0},
                                            .rotationForce = 7});
          }};
}

}  // namespace tavrin
