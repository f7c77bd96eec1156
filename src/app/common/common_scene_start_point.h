#pragma once

#include "core/data/printing.h"
#include "core/scenes/scene_start_point.h"
#include "engine/scene/scenes.h"

namespace tavrin {

/// Initialises the long-lived managers in the order in which they were added, and then the state that all scenes read.
class CommonSceneStartPoint final : public SceneStartPoint {
 public:
  /// Puts a `Manager` on an object of its own, and its `Init` next in the order.
  template <class Manager, class... Args>
  Manager& Add(Args&&... args) {
    Object& object = GetObject().GetScene().AddObject(TypeName(typeid(Manager)));
    Manager& manager = object.Add<Manager>(std::forward<Args>(args)...);
    Then([&manager] { manager.Init(); });
    return manager;
  }
  /// Puts any other call next in the order.
  void Then(std::function<void()> step) { steps.push_back(std::move(step)); }

  void Init() override;

 private:
  void OnStart() override;

  std::vector<std::function<void()>> steps;
};

}  // namespace tavrin
