/*
 * Looks the level's trains up by ribbon, colour or place, and despawns them all on the level reset
 * that `Init` listens for; that reset also drops the listener, so the next level needs `Init`
 * again.
 */
#include "gameplay/train/train_registry.h"

#include "gameplay/ribbon/ribbon_mechanic.h"
#include "gameplay/train/train.h"

namespace tavrin {

void TrainRegistry::Init() { Signal::Get<ResetLevelSignal>().AddListener(this, &TrainRegistry::ResetObject); }

void TrainRegistry::ResetObject() {
  DespawnAll();
  Signal::RemoveListeners<ResetLevelSignal>(this);
}

// Ends because `Train::ResetObject` removes the train from this list; a walk with iterators would
// break on that removal.
void TrainRegistry::DespawnAll() {
  while (!trains.empty()) trains.back()->DespawnObject();
}

Train* TrainRegistry::Get(const IRibbon& ribbon) const {
  const auto found = std::ranges::find(trains, &ribbon, &Train::GetRibbon);
  return found == trains.end() ? nullptr : *found;
}

Train* TrainRegistry::Get(RibbonColor color) const {
  // `TrainSetup` lists trains before it binds them, so one without a ribbon can turn up here.
  const auto found = std::ranges::find_if(
      trains, [color](const Train* train) { return train->Active() && train->GetRibbon()->Color() == color; });
  return found == trains.end() ? nullptr : *found;
}

Train& TrainRegistry::Get(int index) const {
  if (index < 0 || index >= std::ssize(trains)) throw std::out_of_range("Index is out of bounds.");
  return *trains[static_cast<std::size_t>(index)];
}

}  // namespace tavrin
