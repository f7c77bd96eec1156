#pragma once

namespace tavrin {

/// Undoes `Init`: removes listeners, clears references, stops tweens. It must bear being called twice.
class IReset {
 public:
  virtual ~IReset() = default;
  virtual void ResetObject() = 0;
};

/// Takes part in a mass clean-up.
class IPooledObject {
 public:
  virtual ~IPooledObject() = default;
  /// Makes `DespawnObject` a listener of the clean-up signal.
  virtual void RegisterForDespawn() = 0;
  virtual void DespawnObject() = 0;
};

}  // namespace tavrin
