/*
 * Makes the first manager the run's instance, creates the cloud service, whose constructor starts
 * the fetch, and hands it to the values marked Cloud.
 */
#include "services/remote_config/remote_config_manager.h"

#include "services/sdk/service_settings.h"

namespace tavrin {

void RemoteConfigManager::Init() {
  if (Instance()) return;
  InstanceSlot<RemoteConfigManager>() = this;
  cloudService.emplace(Services().cloudInitialized);
  for (const auto& value : valueList) {
    if (value->UseService() == ServiceType::Cloud) value->Init(*cloudService);
  }
}

void RemoteConfigManager::ResetObject() {
  // A manager that never became the instance leaves the slot alone.
  if (Instance().Get() == this) InstanceSlot<RemoteConfigManager>() = nullptr;
  for (const auto& value : valueList) value->ResetObject();
}

}  // namespace tavrin
