/*
 * Declares a decoration that reads the state of one goal, but waits for an event of the
 * construction before it shows a purchase.
 */
#pragma once

#include "core/events/game_event.h"
#include "state/town/game_areas.h"
#include "town/scene/world_input_handler.h"

namespace tavrin {

class Animator;

/// A decoration that comes with a building, at the moment when the construction reaches it.
class BuildingAmbient final : public Component, public IReset, public IInputReciever {
 public:
  enum class Type { Behind, Infront };

  struct Config {
    Type type = Type::Behind;
    GoalID id = GoalID::Goal1;
    Animator* animator = nullptr;
    // Listened to only from the purchase until it first fires.
    GameEvent* constructEvent = nullptr;
    // False stops the reaction to a tap; the collider is enabled with the goal all the same.
    bool isTappable = true;
    Collider* tapCollider = nullptr;
  };

  explicit BuildingAmbient(const Config& config) : config(config) {}

  void Init(const AreaData& data);
  void ResetObject() override;

  // Reads the goal and the area, so it must not run before `Init`.
  void UpdateItem();
  void OnFingerDown(const Finger& finger) override;

 private:
  void GoalCompleted(const Goal& completed);
  void ConstructedEventReceived();

  Config config;
  const AreaData* areaData = nullptr;
  const Goal* goal = nullptr;
};

}  // namespace tavrin
