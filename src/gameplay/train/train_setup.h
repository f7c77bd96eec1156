#pragma once

#include "gameplay/level/setup/setup_level.h"

namespace tavrin {

/// Gives each train a carriage and a connector for every passenger of its colour.
class TrainCarriageSetup final : public BaseSetupLevel {
 public:
  void Setup(ILevelSave& level) override;
};

/// Puts a train on each ribbon. The level must have none yet.
class TrainSetup final : public BaseSetupLevel {
 public:
  void Setup(ILevelSave& level) override;

 private:
  TrainCarriageSetup carriageSetup;
};

}  // namespace tavrin
