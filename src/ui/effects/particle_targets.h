#pragma once

#include "core/settings/game_setting.h"
#include "engine/render/particle_system.h"

// These steer the first hundred live particles of a system, each at the speed that would bring it to the target at the
// end of its life, times `moveCurve` at its share of that life.

namespace tavrin {

/// Steers them to an object.
class ParticleSystemTargetObject final : public Component {
 public:
  explicit ParticleSystemTargetObject(ParticleSystem& system, Curve moveCurve = 1, Handle<Object> target = {})
      : system(system), moveCurve(std::move(moveCurve)), target(target) {}

  void SetTarget(Handle<Object> value);
  /// Has the system measure its particles from the target.
  void UpdateTarget() { system.SetCustomSpace(target.Get()); }

 private:
  void OnStart() override { UpdateTarget(); }
  void OnUpdate() override;

  ParticleSystem& system;
  Curve moveCurve;
  Handle<Object> target;
};

/// Steers them to a point of the system's simulation space.
class ParticleSystemTargetPosition final : public Component {
 public:
  explicit ParticleSystemTargetPosition(ParticleSystem& system, Curve moveCurve = 1)
      : system(system), moveCurve(std::move(moveCurve)) {}

  void SetTarget(Vector2 value) { target = value; }

 private:
  void OnUpdate() override;

  ParticleSystem& system;
  Curve moveCurve;
  Vector2 target;
};

/// While it is enabled, steers them to whatever object a setting holds.
class SetTargetFromGameSetting final : public Component {
 public:
  SetTargetFromGameSetting(ParticleSystemTargetObject& system, TransformGameSetting& target)
      : system(system), target(target) {}

 private:
  void OnEnabled() override;
  void OnDisabled() override { target.OnChange.RemoveListener(&system, &ParticleSystemTargetObject::SetTarget); }

  ParticleSystemTargetObject& system;
  TransformGameSetting& target;
};

}  // namespace tavrin
