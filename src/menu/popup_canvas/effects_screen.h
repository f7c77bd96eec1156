#pragma once

#include "core/pooling/lifecycle_interfaces.h"
#include "engine/canvas/canvas.h"
#include "menu/scene/init_list.h"

namespace tavrin {

/// The canvas above the popups, on which rewards fly.
class EffectsScreen final : public Component, public virtual IReset {
 public:
  EffectsScreen(Canvas& canvasScaler, InitList effects) : canvasScaler(canvasScaler), effects(std::move(effects)) {}

  void Init();
  void ResetObject() override { effects.ResetObject(); }

 private:
  Canvas& canvasScaler;
  InitList effects;
};

EffectsScreen& AddEffectsScreen(Object& parent, Camera& camera);

}  // namespace tavrin
