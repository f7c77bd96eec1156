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
  /// A train for each ribbon, with a carriage for one passenger.
  void Reserve(std::size_t blocks, std::size_t few) override;

 private:
  TrainCarriageSetup carriageSetup;
};

}  // namespace tavrin
