/*
 * Subscribes pack collectors to the level pack signals, and runs Init and ResetObject over a list
 * of collectors. Each pack signal leads to one virtual handler, so a derived class only has to
 * fill in the handlers.
 */
#include "services/collectors/data_collector.h"

#include "core/signals/level_signals.h"

namespace tavrin {

void BaseLevelPackDataCollector::Init() {
  Signal::Get<LevelPackStartSignal>().AddListener(this, &BaseLevelPackDataCollector::PackStarted);
  Signal::Get<LevelPackFailedSignal>().AddListener(this, &BaseLevelPackDataCollector::PackFailed);
  Signal::Get<LevelPackRevivedSignal>().AddListener(this, &BaseLevelPackDataCollector::PackRevived);
  Signal::Get<LevelPackCompletedSignal>().AddListener(this, &BaseLevelPackDataCollector::PackCompleted);
  Signal::Get<QuitLevelAfterFailSignal>().AddListener(this, &BaseLevelPackDataCollector::FailedAndQuitPack);
}

void BaseLevelPackDataCollector::ResetObject() {
  // Keep this list equal to the signals in Init: one left out would still call its handler after
  // the reset.
  Signal::RemoveListeners<LevelPackStartSignal, LevelPackFailedSignal, LevelPackRevivedSignal, LevelPackCompletedSignal,
                          QuitLevelAfterFailSignal>(this);
}

void DataCollector::Init() {
  for (BaseDataCollector* collector : dataCollectors) collector->Init();
}

void DataCollector::ResetObject() {
  for (BaseDataCollector* collector : dataCollectors) collector->ResetObject();
}

}  // namespace tavrin
