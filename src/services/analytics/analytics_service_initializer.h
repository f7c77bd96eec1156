#pragma once

#include "core/scenes/singleton.h"

namespace tavrin {

/// Starts the game analytics service, once.
class GameStatsInitializer final {
 public:
  static void Init();
  static bool Initialized() { return PerRun<GameStatsInitializer>().initialized; }
  static void SetInitialized(bool value) { PerRun<GameStatsInitializer>().initialized = value; }

 private:
  bool initialized = false;
};

class AnalyticsServiceInitializer final : public Component {
 public:
  static Handle<AnalyticsServiceInitializer> Instance() { return InstanceSlot<AnalyticsServiceInitializer>(); }
  /// The gate of cloud events: it opens once this is initialised and the cloud is ready.
  static bool CloudInitialized();

  void Init();
};

}  // namespace tavrin
