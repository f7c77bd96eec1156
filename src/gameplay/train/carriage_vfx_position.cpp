#include "gameplay/train/carriage_vfx_position.h"

#include "engine/run/run.h"

namespace tavrin {

void CarriageVFXPosition::Add(RibbonColor color, Object& carriage) {
  PerRun<CarriageVFXPosition>().carriages.emplace_back(color, carriage);
}

void CarriageVFXPosition::Remove(const Object& carriage) {
  std::erase_if(PerRun<CarriageVFXPosition>().carriages,
                [&](const auto& entry) { return entry.second.Get() == &carriage; });
}

Object* CarriageVFXPosition::GetTarget(RibbonColor color, int index) {
  for (const auto& [carriageColor, carriage] : PerRun<CarriageVFXPosition>().carriages) {
    if (carriageColor == color && index-- == 0) return carriage.Get();
  }
  return nullptr;
}

}  // namespace tavrin
