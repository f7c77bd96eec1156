/*
 * Keeps the carriages in one list got through `PerRun`, and finds a target by searching it for a
 * matching index and ribbon colour.
 */
#include "gameplay/train/carriage_vfx_position.h"

#include "gameplay/ribbon/ribbon_mechanic.h"
#include "gameplay/train/train_parts.h"

namespace tavrin {

void CarriageVFXPosition::Add(TrainCarriage& carriage) { PerRun<CarriageVFXPosition>().carriages.push_back(&carriage); }

void CarriageVFXPosition::Remove(TrainCarriage& carriage) {
  // `GetTarget` dereferences the pointers held here, so a carriage must be removed before it is
  // destroyed.
  std::erase(PerRun<CarriageVFXPosition>().carriages, &carriage);
}

Object* CarriageVFXPosition::GetTarget(RibbonColor color, int index) {
  for (TrainCarriage* carriage : PerRun<CarriageVFXPosition>().carriages) {
    if (carriage->Index() == index && carriage->GetTrain()->GetRibbon()->Color() == color)
      return &carriage->VFXTarget();
  }
  return nullptr;
}

}  // namespace tavrin
