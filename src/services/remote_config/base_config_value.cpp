/*
 * Ties a tuning value to the text that a remote service holds under its key: at once when the
 * fetch has completed, otherwise through a listener that ResetObject removes by its owner.
 */
#include "services/remote_config/base_config_value.h"

#include "core/data/json_field.h"
#include "core/log/debug_log.h"
#include "engine/run/console.h"

namespace tavrin {

void BaseConfigValue::Init(IRemoteConfigService& service) {
  activeService = service;
  // A value applied here raises no OnChange, unlike one that the listener below applies.
  if (service.FetchCompleted()) {
    ApplyFetched();
    return;
  }
  service.OnDataFetched.AddListener(this, [this] {
    if (ApplyFetched()) Guarded([this] { OnChange.Dispatch(); });
  });
}

void BaseConfigValue::ResetObject() {
  if (activeService) activeService->OnDataFetched.RemoveListeners(this);
  activeService = nullptr;
}

bool BaseConfigValue::ApplyJson(const std::string& json) {
  if (json.empty()) return false;
  Apply(JsonField::Parse(json, key));
  return true;
}

bool BaseConfigValue::ApplyFetched() {
  try {
    return ApplyJson(activeService->GetString(key, ""));
  } catch (const std::exception& error) {
    Logs().RemoteConfig.Exception(error);
    return false;
  }
}

}  // namespace tavrin
