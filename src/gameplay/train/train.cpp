/*
 * Binds the engine, carriages and connectors of one train to a ribbon, steps them while it is
 * bound, and hands them back on reset. Carriages and connectors must be added first, since `Init`
 * numbers and links those it finds. Without a ribbon the train stands idle, and its fixed step
 * does nothing.
 */
#include "gameplay/train/train.h"

#include "gameplay/level/in_game_reference_manager.h"
#include "gameplay/train/train_registry.h"
#include "gameplay/train/visuals/part_visuals.h"

namespace tavrin {

void Train::AddCarriage(TrainCarriage& carriage) {
  carriages.Add(&carriage);
  // A span of `ICarriage*` cannot view a list of `TrainCarriage*`, so the same order is kept
  // twice.
  carriageView.push_back(&carriage);
}

// The engine comes first: its listeners lay the path that those of the other parts read.
void Train::Init(IRibbon& owner) {
  ribbon = &owner;
  engine.Init(*this);
  for (int i = 0; i < carriages.Count(); ++i) carriages[i]->Init(*this, i, engine.GetWaypoints());
  // Connector i asks for the part in front of carriage i, so the two lists must have been filled
  // in pairs.
  for (int i = 0; i < connectors.Count(); ++i) {
    connectors[i]->Init(CarriageHelper::GetFrontPart(*carriages[i]), engine.GetWaypoints());
  }
  GetObject().ForEachInChildren<HeadingSprite>([](HeadingSprite& sprite) { sprite.Refresh(); });
  RegisterForDespawn();
}

void Train::ResetObject() {
  for (TrainCarriage* carriage : carriages) carriage->DespawnObject();
  for (TrainConnector* connector : connectors) connector->DespawnObject();
  carriages.Clear();
  carriageView.clear();
  connectors.Clear();
  engine.ResetObject();
  ribbon = nullptr;
  InGameReferenceManager::TrainRegistry().Remove(*this);
  UnregisterFromDespawn();
}

void Train::OnFixedStep() {
  if (!Active()) return;
  engine.CustomUpdate();
  for (TrainCarriage* carriage : carriages) carriage->CustomUpdate();
  for (TrainConnector* connector : connectors) connector->CustomUpdate();
}

Template<Train> TrainTemplate() {
  return {"Train", [](Object& root) -> Train& { return root.Add<Train>(AddTrainEngine(root)); }};
}

}  // namespace tavrin
