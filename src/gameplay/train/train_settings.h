#pragma once

#include "core/settings/game_setting.h"

namespace tavrin {

/// From assets/tuning/trains.json, in cells and seconds.
struct TrainMovementSettings {
  struct SpeedSetting {
    float acceleration = 0;
    float maxSpeed = 0;
    float hasteSpeed = 0;
  };
  /// How far something rides behind the part in front of it.
  struct DistanceSetting {
    float distanceFromEngine = 0;
    float distanceFromCarriage = 0;
  };

  SpeedSetting engineSpeed;
  DistanceSetting carriageDistance;
  DistanceSetting connectorDistance;
};

struct TrainSettings {
  TrainSettings();

  TrainMovementSettings movement;
  /// Seconds from a solved ribbon to its train's departure. The effect that fills them writes it.
  FloatGameSetting moveDelay{1.5f};
};

inline TrainSettings& Trains() { return PerRun<TrainSettings>(); }

}  // namespace tavrin
