/*
 * Switches the listed components off and on again in a routine that starts on creation and
 * whenever FixLayout is called. The components are held by raw pointer without a null check, so
 * each must exist while the routine runs.
 */
#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace tavrin {

/// Makes components work afresh once, by switching each off for a frame, one after the other.
class CheapUILayoutFixer final : public Component {
 public:
  // Off_On leaves the component enabled; Off_On_Off enables it for one frame and leaves it
  // disabled.
  enum class FixMethod { Off_On, Off_On_Off };

  struct ComponentHolder {
    Component* component = nullptr;
    FixMethod method = FixMethod::Off_On;
  };

  explicit CheapUILayoutFixer(std::vector<ComponentHolder> components) : components(std::move(components)) {}

  void FixLayout() {
    // A new pass begins at the first component, so one that the stopped pass left off gets its
    // turn again.
    fixRoutine.Stop();
    fixRoutine = StartRoutine(FixLayoutRoutine());
  }

 private:
  void OnCreated() override { FixLayout(); }

  Routine FixLayoutRoutine() {
    for (const auto& [component, method] : components) {
      component->SetEnabled(false);
      co_await EndOfFrame();
      component->SetEnabled(true);
      if (method == FixMethod::Off_On) continue;
      co_await EndOfFrame();
      component->SetEnabled(false);
    }
  }

  std::vector<ComponentHolder> components;
  RoutineHandle fixRoutine;
};

}  // namespace tavrin
