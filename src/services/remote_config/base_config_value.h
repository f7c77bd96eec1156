#pragma once

#include <memory>
#include <vector>

#include "core/pooling/lifecycle_interfaces.h"
#include "services/remote_config/remote_config_service.h"

namespace tavrin {

class JsonField;

/// One piece of tuning that remote configuration may replace, with the JSON text under its key.
class BaseConfigValue : public Tracked, public IReset {
 public:
  explicit BaseConfigValue(std::string key, ServiceType useService = ServiceType::Cloud)
      : key(std::move(key)), useService(useService) {}

  const std::string& Key() const { return key; }
  ServiceType UseService() const { return useService; }

  /// Applies the service's text now, or when it has been fetched. A malformed one is logged.
  void Init(IRemoteConfigService& service);
  void ResetObject() override;

  /// The text that would give the target the value that it has.
  virtual std::string ToJson() const = 0;
  /// False for an empty text, which changes nothing. A malformed one throws before anything is changed.
  bool ApplyJson(const std::string& json);

  /// After a fetch that brought a value.
  Event<> OnChange;

 private:
  virtual void Apply(const JsonField& json) = 0;
  bool ApplyFetched();

  std::string key;
  ServiceType useService;
  Handle<IRemoteConfigService> activeService;
};

using ConfigValueList = std::vector<std::unique_ptr<BaseConfigValue>>;

}  // namespace tavrin
