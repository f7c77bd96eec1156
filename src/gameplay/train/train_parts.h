/*
 * Declares the three kinds of train part as thin shells over components that sit in the same
 * object tree. Each gets its components once, at construction, and is then bound by `Init` and
 * cleared by `ResetObject` for every use. The path comes from the engine: the waypoints of its
 * movement are lent to the carriages and connectors, so they must stay alive while those are
 * bound.
 */
#pragma once

#include "core/pooling/spawn_manager.h"
#include "gameplay/train/movement/part_movement.h"

namespace tavrin {

class CarriageSim;
class TrainPartBounce;
class TrainPartVisual;
class TrainSoundHandler;
class TrainTrigger;

/// What an engine and a carriage both have.
struct TrainBody {
  void Init(const ITrainPart& part) const;
  void ResetObject() const;

  TrainPartVisual* visual = nullptr;
  TrainPartBounce* bounce = nullptr;
  TrainTrigger* trainTrigger = nullptr;
};

// Not pooled by itself: it is built as a child of its train, which resets it.
class TrainEngine final : public Component, public IEngine, public virtual IReset {
 public:
  // Borrowed components. All must be set, because nothing here checks for null before use.
  struct Config {
    TrainBody body;
    EngineMovement* movement = nullptr;
    MovementStateHandler* stateHandler = nullptr;
    TrainSoundHandler* soundHandler = nullptr;
  };

  explicit TrainEngine(Config config) : config(config) {}

  void Init(ITrain& owner);
  void ResetObject() override;
  void CustomUpdate() { config.movement->CustomUpdate(); }

  ITrain* GetTrain() const override { return train; }
  float CurrentSpeed() const override { return config.movement->CurrentSpeed(); }
  const Waypoints& GetWaypoints() const { return config.movement->GetWaypoints(); }

 private:
  Config config;
  ITrain* train = nullptr;
};

class TrainCarriage final : public PooledComponent<>, public ICarriage {
 public:
  struct Config {
    TrainBody body;
    CarriageMovement* movement = nullptr;
    CarriageSim* sim = nullptr;
  };

  explicit TrainCarriage(Config config) : config(config) {}

  void Init(ITrain& owner, int carriageIndex, const Waypoints& waypoints);
  void ResetObject() override;
  void CustomUpdate() { config.movement->CustomUpdate(); }

  ITrain* GetTrain() const override { return train; }
  int Index() const override { return index; }
  /// What a passenger's effect flies to.
  Object& VFXTarget() const { return GetObject(); }

 private:
  Config config;
  ITrain* train = nullptr;
  // Keeps its last value after a reset, so it means something only while `train` is set.
  int index = 0;
};

// Has no `TrainBody`, and so no ribbon colour, bounce or trigger.
class TrainConnector final : public PooledComponent<> {
 public:
  explicit TrainConnector(ConnectorMovement& movement) : movement(movement) {}

  void Init(const ITrainPart& frontPart, const Waypoints& waypoints);
  void ResetObject() override;
  void CustomUpdate() { movement.CustomUpdate(); }

 private:
  ConnectorMovement& movement;
};

TrainEngine& AddTrainEngine(Object& train);
Template<TrainCarriage> TrainCarriageTemplate();
Template<TrainConnector> TrainConnectorTemplate();

}  // namespace tavrin
