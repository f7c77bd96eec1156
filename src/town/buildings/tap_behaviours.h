/*
 * Declares the two behaviours that make things in the town answer a tap, and the signals a
 * resident sends. A resident takes taps between Init and ResetObject, while an ambient item
 * follows its own enabling and disabling.
 */
#pragma once

#include "core/signals/signal.h"
#include "state/town/game_areas.h"
#include "town/scene/world_input_handler.h"

namespace tavrin {

class Animator;
class Building;

/// Which resident of a building.
enum class SimID { Sim_1, Sim_2, Sim_3, Sim_4, Sim_5, Sim_6 };
TAVRIN_ENUM_NAMES(SimID, Sim_1, Sim_2, Sim_3, Sim_4, Sim_5, Sim_6)

struct SimTappedSignal final : SignalBase<SimID> {};
struct SimTapAnalyticsSignal final : SignalBase<AreaID, GoalID, SimID> {};

/// A resident who answers a tap.
class SimTapBehaviour final : public Component, public IReset, public IInputReciever {
 public:
  SimTapBehaviour(Animator& animator, Collider& inputCollider, SimID simID)
      : animator(animator), inputCollider(inputCollider), simID(simID) {}

  // Keeps the address of `home`, so the building must stay alive until ResetObject or the next
  // Init.
  void Init(const Building& home);
  void ResetObject() override;

  SimID ID() const { return simID; }
  void OnFingerDown(const Finger& finger) override;

 private:
  // The animator and the collider are borrowed, and must outlive this component.
  Animator& animator;
  Collider& inputCollider;
  SimID simID;
  // Not owned; null before Init and after ResetObject.
  const Building* parent = nullptr;
};

/// Anything else that answers a tap, for as long as this is enabled.
class AmbientItemTapBehaviour final : public Component, public IInputReciever {
 public:
  AmbientItemTapBehaviour(Animator& animator, Collider& inputCollider)
      : animator(animator), inputCollider(inputCollider) {}

  void OnFingerDown(const Finger& finger) override;

 private:
  void OnEnabled() override;
  void OnDisabled() override;

  Animator& animator;
  Collider& inputCollider;
};

}  // namespace tavrin
