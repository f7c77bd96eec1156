#pragma once

#include <functional>

#include "core/pooling/lifecycle_interfaces.h"
#include "engine/input/finger.h"
#include "engine/scene/object.h"

namespace tavrin {

class Camera;

/// An element of the level editor that takes touches. It shares its object with a `Collider`.
class ILevelEditorInputHandler : public virtual IReset {
 public:
  virtual void Init() = 0;
  virtual void HandleTap(const Finger& finger) = 0;
  virtual bool TestAcceptDrag(const Finger& finger) const = 0;
  virtual void HandleDrag(const Finger& finger) = 0;
};

/// Hands each tap, and each finger that is held, to the element under it.
class LevelEditorInputHandler final : public Component {
 public:
  struct Config {
    const Camera* camera = nullptr;
    float tapRadius = 0.2f;
    /// The layers of the elements.
    LayerMask blockMask = 0;
  };

  explicit LevelEditorInputHandler(Config config) : config(config) {}

  /// If it is set, it gets the held fingers that no element takes.
  std::function<void(const Finger&)> OnFreeFinger;

 private:
  void OnStart() override;
  void HandleTap(const Finger& finger) const;
  void HandleDrag(const Finger& finger) const;
  ILevelEditorInputHandler* ElementUnder(const Finger& finger) const;

  Config config;
};

}  // namespace tavrin
