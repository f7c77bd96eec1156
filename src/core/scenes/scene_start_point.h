#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace tavrin {

/// The entry point of one game scene. Its `Init` is called once all scenes are loaded.
class SceneStartPoint : public Component {
 public:
  virtual void Init() = 0;

 protected:
  virtual void Register();
  virtual void Deregister();

 private:
  void OnCreated() override { Register(); }
  void OnDestroyed() override { Deregister(); }
};

class ScenesStartPointManager final {
 public:
  static void Register(SceneStartPoint& startPoint);
  static void Deregister(SceneStartPoint& startPoint);
  /// Calls each start point's `Init`, in the order of registration.
  static void Init();

 private:
  std::vector<Handle<SceneStartPoint>> startPoints;
};

}  // namespace tavrin
