/*
 * Spawns the ribbons of a level and finds them again by start cell. That lookup is how the later
 * steps get from a record to its ribbon, so it works only once the ribbon covers its start.
 */
#include "gameplay/level/setup/ribbon_setup.h"

#include "gameplay/ribbon/input/ribbon_input_handler.h"
#include "gameplay/ribbon/input/ribbon_resets.h"
#include "gameplay/ribbon/ribbon_grid.h"

namespace tavrin {

Ribbon& RibbonOf(IRibbonSave& record) {
  const Vector2Int start = record.Points().front();
  const auto covering = InGameReferenceManager::RibbonGrid().RibbonsAt(start);
  if (covering.empty()) throw std::out_of_range(fmt::format("No ribbon starts at {}", start));
  return AsRibbon(*covering.front());
}

void RibbonSetup::Setup(ILevelSave& level) {
  // Leaves out the nested steps as well, so a board without ribbons gets no clue finder either.
  if (level.Tavrin().empty()) return;
  for (IRibbonSave& record : level.Tavrin()) {
    Ribbon& ribbon = SpawnManager::Spawn(recipe, &InGameReferenceManager::RibbonGrid().CellParent());
    Object& object = ribbon.GetObject();
    object.SetName(fmt::format("Ribbon ({})", record.Color()));
    object.SetPosition(InGameReferenceManager::BlockGrid().Convert(record.Points().front()));
    ribbon.Init(record.Color(), record.StartDirection(), record.ExitDirection());
    object.Get<RibbonInputHandler>().Init(ribbon);
  }
  // Outside the loop, because each step goes through all the records itself: run after the first
  // of two ribbons, it would look for the second too early.
  mechanicsSetup.Setup(level);
}

void CompleteRibbonSetup::Setup(ILevelSave& level) {
  for (IRibbonSave& record : level.Tavrin()) AttachToRibbon(recipe, record).SetLevelSave(level);
}

}  // namespace tavrin
