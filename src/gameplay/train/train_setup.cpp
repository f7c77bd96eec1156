/*
 * Spawns a level's trains in three steps whose order matters: one train per ribbon, then a
 * carriage and a connector per coloured dot, then the binding to the ribbons.
 */
#include "gameplay/train/train_setup.h"

#include <fmt/format.h>

#include "gameplay/level/in_game_reference_manager.h"
#include "gameplay/level/setup/ribbon_setup.h"
#include "gameplay/ribbon/ribbon_grid.h"
#include "gameplay/train/train.h"
#include "gameplay/train/train_registry.h"

namespace tavrin {

void TrainCarriageSetup::Setup(ILevelSave& level) {
  for (IColoredDotSave& dot : level.ColoredDots()) {
    // The ribbon's place in the save is also its train's place in the registry: a dot in the
    // second ribbon's colour goes to train 1. A colour with no ribbon gives an index past the end,
    // and `Get` throws.
    const auto ribbon = std::ranges::find(level.Tavrin(), dot.Color(), &RibbonSaveClass::color);
    Train& train = InGameReferenceManager::TrainRegistry().Get(static_cast<int>(ribbon - level.Tavrin().begin()));
    train.AddCarriage(SpawnManager::Spawn(TrainCarriageTemplate(), &train.GetObject()));
    train.AddConnector(SpawnManager::Spawn(TrainConnectorTemplate(), &train.GetObject()));
  }
}

void TrainSetup::Reserve(std::size_t /*blocks*/, std::size_t few) {
  SpawnManager::Reserve(TrainTemplate(), few);
  SpawnManager::Reserve(TrainCarriageTemplate(), few);
  SpawnManager::Reserve(TrainConnectorTemplate(), few);
}

void TrainSetup::Setup(ILevelSave& level) {
  TrainRegistry& registry = InGameReferenceManager::TrainRegistry();
  for (IRibbonSave& ribbon : level.Tavrin()) {
    Train& train = SpawnManager::Spawn(TrainTemplate(), &registry.ChildParent());
    train.GetObject().SetName(fmt::format("Train ({})", ribbon.Color()));
    registry.Add(train);
  }
  carriageSetup.Setup(level);
  int index = 0;
  // `Init` goes over the carriages and connectors a train has at that moment, so it waits until
  // all are added.
  for (IRibbonSave& ribbon : level.Tavrin()) registry.Get(index++).Init(RibbonOf(ribbon));
}

}  // namespace tavrin
