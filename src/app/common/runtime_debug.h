#pragma once

#include "core/pooling/lifecycle_interfaces.h"
#include "engine/scene/component.h"

namespace tavrin {

/// A developer's tool. It is in every build, and started only on a machine that is marked for debugging.
class IDebugModule : public IReset {
 public:
  virtual void Init() = 0;
};

class BaseDebugComponentModule : public Component, public IDebugModule {};

struct DebugEnabledCheck {
  /// Whether the environment variable TAVRIN_DEBUG_APP_ID holds this application's identifier.
  static bool Check();
};

class RuntimeDebugManager final : public Component, public IReset {
 public:
  struct Config {
    std::vector<BaseDebugComponentModule*> componentModules;
  };
  explicit RuntimeDebugManager(Config config) : config(std::move(config)) {}

  void Init();
  void ResetObject() override;

 private:
  Config config;
  /// Those that were started.
  std::vector<IDebugModule*> modules;
};

/// F2 asks for the next language.
class QuickChangeLanguage final : public BaseDebugComponentModule {
 public:
  void Init() override;
  void ResetObject() override;
};

}  // namespace tavrin
