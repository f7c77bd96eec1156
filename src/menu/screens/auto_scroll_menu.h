#pragma once

#include "core/animation/tween_param_set.h"
#include "core/game/game_state.h"
#include "core/pooling/lifecycle_interfaces.h"
#include "core/signals/signal.h"
#include "engine/canvas/scroll_view.h"

namespace tavrin {

/// Asks the list on that screen to scroll to the child of that index.
struct AutoScrollMenuSignal final : SignalBase<MenuScreen, int> {};

class AutoScrollMenu final : public Component, public virtual IReset {
 public:
  struct Config {
    ScrollView* scrollRect = nullptr;
    TweenParamSet scrollParam{0.5f, Ease::OutCubic};
    float offset = 25;
  };

  explicit AutoScrollMenu(const Config& config) : config(config) {}

  void Init(MenuScreen screen);
  void ResetObject() override;
  void ScrollToChild(MenuScreen screen, int index);
  void Scroll(int childIndex);

 private:
  Config config;
  MenuScreen gameScreen{};
};

}  // namespace tavrin
