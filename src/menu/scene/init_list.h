#pragma once

#include <functional>
#include <vector>

#include "engine/scene/component.h"

namespace tavrin {

/// Components of any class that their owner starts and resets together, in the order in which they were added.
class InitList final {
 public:
  /// `part` has `Init()` and `ResetObject()`, and lives as long as the list.
  template <std::derived_from<Component> T>
  T& Add(T& part) {
    parts.push_back({[&part] { part.Init(); }, [&part] { part.ResetObject(); }});
    return part;
  }

  void Init() const {
    for (const Part& part : parts) part.init();
  }
  void ResetObject() const {
    for (const Part& part : parts) part.reset();
  }

 private:
  struct Part {
    std::function<void()> init;
    std::function<void()> reset;
  };

  std::vector<Part> parts;
};

}  // namespace tavrin
