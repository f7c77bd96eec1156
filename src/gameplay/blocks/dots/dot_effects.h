#pragma once

#include "core/animation/tween_param_set.h"
#include "core/pooling/spawn_manager.h"
#include "core/settings/game_setting.h"
#include "engine/render/sprite_renderer.h"
#include "engine/time/tween.h"

namespace tavrin {

class AudioSource;
class RigidBody;
class TrailRenderer;

/// Where in the board's world the knocked-over dots fly. Until something sets it, that is far above any board.
Vector3GameSetting& KnockoverTargetPosition();

/// A dot that a ribbon has knocked off its cell, flying away in a curve over its shadow.
class BlockKnockoverAnimation final : public PooledComponent<> {
 public:
  struct Config {
    TrailRenderer* trailRenderer = nullptr;
    TrailRenderer* shadowTrail = nullptr;
    SpriteRenderer* ball = nullptr;
    AudioSource* sound = nullptr;
    Vector3GameSetting* targetPosition = nullptr;
    TweenParamCurveSet moveParam;
    /// From the start to the control point of the curve, and from there to that of the shadow's curve.
    Vector2 pivotOffset{5, 0};
    Vector2 shadowOffset{5, 0};
  };

  explicit BlockKnockoverAnimation(Config config) : config(std::move(config)) {}

  /// Spawns one where `dot` stands, in the colour of the plain dots.
  static void SpawnAt(const Template<BlockKnockoverAnimation>& effect, const Object& dot);

  void Init(Color color);
  void ResetObject() override;

 private:
  void PrepareTrails(Color color);
  void StartMovement();
  Vector2 CalculatePivot(Vector2 startPos) const { return startPos + config.pivotOffset; }

  Config config;
  Tween moveTween;
};

/// The magnet on a connected dot. Popped, it tumbles off the board.
class MagnetFalloff final : public PooledComponent<ResetLevelSignal> {
 public:
  struct Config {
    /// Holds its sprites.
    Object* upright = nullptr;
    SpriteRenderer* spriteRenderer = nullptr;
    /// What flickers while it holds.
    Object* field = nullptr;
    SortingGroup* sortingGroup = nullptr;
    RigidBody* body = nullptr;
    AudioSource* sound = nullptr;
    /// It is pushed sideways only.
    Vector2 popForce;
    float rotationForce = 0;
  };

  explicit MagnetFalloff(Config config) : config(config) {}

  /// The pairs of a level are told apart by the colour of their magnets.
  void Init(int pairIndex);
  void Pop();
  /// In seconds of real time. The wait ends with this use of the magnet, so it never takes away a later one.
  void DespawnAfter(float seconds);
  void ResetObject() override;

  bool Poped() const { return poped; }

 private:
  void OnLateUpdate() override;

  Config config;
  Tween despawn;
  bool poped = false;
};

Template<BlockKnockoverAnimation> BlockKnockoverTemplate();
Template<MagnetFalloff> MagnetFalloffTemplate();

}  // namespace tavrin
