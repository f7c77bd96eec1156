#pragma once

#include <optional>

#include "core/scenes/singleton.h"
#include "services/remote_config/base_config_value.h"

namespace tavrin {

/// Starts the one fetch of the run. When it completes the values apply together, in the order of the list.
class RemoteConfigManager final : public Component, public IReset {
 public:
  explicit RemoteConfigManager(ConfigValueList valueList) : valueList(std::move(valueList)) {}

  static Handle<RemoteConfigManager> Instance() { return InstanceSlot<RemoteConfigManager>(); }
  const ConfigValueList& Configs() const { return valueList; }

  /// Does nothing while there is an instance.
  void Init();
  void ResetObject() override;

 private:
  ConfigValueList valueList;
  std::optional<CloudRemoteConfigService> cloudService;
};

}  // namespace tavrin
