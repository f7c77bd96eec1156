#pragma once

#include "gameplay/train/movement/engine_speed_handler.h"
#include "gameplay/train/movement/movement_helper.h"

namespace tavrin {

/// Moves one part of a train, its own object: it glides up to the board, runs the solved path once, and then goes
/// round for ever. All parts drive the same way at the engine's speed, which keeps their gaps.
class PartMovement : public Component, public virtual IReset {
 public:
  explicit PartMovement(Object& rotatedTransform) : rotatedTransform(rotatedTransform) {}

  void ResetObject() override;
  /// Once in each fixed step.
  virtual void CustomUpdate();

 protected:
  void Bind(ITrain& owner, const Waypoints& path);
  ITrain& GetTrain() const { return *train; }

 private:
  /// Where this part stands in a straight train.
  virtual Vector2 PositionFromEngine(Vector2 enginePosition, Vector2 engineDir) const = 0;
  /// Before the path is read anew.
  virtual void PreparePath() {}
  virtual void SendSignals() {}
  virtual void SendLoopCompletedSignal() {}

  void LevelStartAnimation();
  void TrainRespawned(ITrain& other);
  void TrackCompleted(ITrain& other);
  void TrackDestroyed(ITrain& other);
  void FirstLoopCompleted();
  /// A jump, which must not count as a heading.
  void Place(Vector2 position, Vector2 heading);
  void PlaceAtLapStart();

  Object& rotatedTransform;
  ITrain* train = nullptr;
  const Waypoints* waypoints = nullptr;
  /// Where the heading was last set.
  Vector2 prevPosition;
  std::shared_ptr<MoveUtils::Sequence> activeSequence;
};

/// Owns the path of the whole train, so it must be bound before the other parts.
class EngineMovement final : public PartMovement {
 public:
  EngineMovement(Object& rotatedTransform, EngineSpeedHandler& speedHandler)
      : PartMovement(rotatedTransform), speedHandler(speedHandler) {}

  void Init(const IEngine& engine);
  void ResetObject() override;
  void CustomUpdate() override;

  float CurrentSpeed() const { return speedHandler.Speed(); }
  const Waypoints& GetWaypoints() const { return waypoints; }

 private:
  Vector2 PositionFromEngine(Vector2 enginePosition, Vector2) const override { return enginePosition; }
  void PreparePath() override;
  void SendSignals() override;
  void SendLoopCompletedSignal() override;

  EngineSpeedHandler& speedHandler;
  Waypoints waypoints;
};

class CarriageMovement final : public PartMovement {
 public:
  using PartMovement::PartMovement;
  void Init(const ICarriage& part, const Waypoints& path);

 private:
  Vector2 PositionFromEngine(Vector2 enginePosition, Vector2 engineDir) const override {
    return CarriageHelper::GetPositionFromEngine(*parent, enginePosition, engineDir);
  }

  const ICarriage* parent = nullptr;
};

class ConnectorMovement final : public PartMovement {
 public:
  using PartMovement::PartMovement;
  void Init(const ITrainPart& part, const Waypoints& path);

 private:
  Vector2 PositionFromEngine(Vector2 enginePosition, Vector2 engineDir) const override {
    return ConnectorHelper::GetPositionFromEngine(*frontPart, enginePosition, engineDir);
  }

  const ITrainPart* frontPart = nullptr;
};

}  // namespace tavrin
