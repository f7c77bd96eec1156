#pragma once

#include <vector>

#include "core/game/level_identity.h"
#include "core/pooling/lifecycle_interfaces.h"
#include "engine/scene/object.h"

namespace tavrin {

class IDataCollector {
 public:
  virtual ~IDataCollector() = default;
  virtual void Init() = 0;
};

/// Turns signals into analytics events, between its `Init` and its `ResetObject`.
class BaseDataCollector : public Component, public IDataCollector, public virtual IReset {};

/// A collector that follows the life of packs. Overrides of `Init` and `ResetObject` call these first.
class BaseLevelPackDataCollector : public BaseDataCollector {
 public:
  void Init() override;
  void ResetObject() override;

 protected:
  virtual void PackStarted(LevelPackInfo info) = 0;
  virtual void PackFailed(LevelPackInfo info) = 0;
  virtual void PackRevived(LevelPackInfo info) = 0;
  virtual void PackCompleted(LevelPackInfo info) = 0;
  virtual void FailedAndQuitPack(LevelInformation info) = 0;
};

/// Starts and stops a scene's collectors, in the order in which they were added.
class DataCollector : public Component, public IDataCollector, public virtual IReset {
 public:
  explicit DataCollector(std::vector<BaseDataCollector*> dataCollectors = {})
      : dataCollectors(std::move(dataCollectors)) {}

  /// Makes a `Collector` on the same object, and puts it last in the list.
  template <class Collector, class... Args>
  Collector& Add(Args&&... args) {
    Collector& collector = GetObject().Add<Collector>(std::forward<Args>(args)...);
    dataCollectors.push_back(&collector);
    return collector;
  }

  void Init() override;
  void ResetObject() override;

 private:
  std::vector<BaseDataCollector*> dataCollectors;
};

}  // namespace tavrin
