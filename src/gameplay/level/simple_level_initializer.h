#pragma once

#include <memory>

#include "core/signals/signal.h"
#include "engine/scene/component.h"
#include "state/levels/level.h"

namespace tavrin {

struct StartSimpleLevel final : SignalBase<std::shared_ptr<ILevelSave>> {};

/// Builds a board that can be dragged on, and no more: nothing judges it, and it has no HUD and no start animation.
class SimpleLevelInitializer final : public Component {
 public:
  void StartLevel(const std::shared_ptr<ILevelSave>& level);

 private:
  void OnStart() override { Signal::Get<StartSimpleLevel>().AddListener(this, &SimpleLevelInitializer::StartLevel); }
};

}  // namespace tavrin
