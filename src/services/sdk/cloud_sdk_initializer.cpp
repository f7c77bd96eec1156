/*
 * Checks the dependencies of the cloud SDK and, when they are available, sends reported exceptions
 * to it and sets the flag that the remote fetch waits for.
 */
#include "services/sdk/cloud_sdk_initializer.h"

#include "core/log/debug_log.h"
#include "engine/run/console.h"
#include "services/sdk/sdk.h"
#include "services/sdk/service_settings.h"

namespace tavrin {

void CloudSdkInitializer::Init() {
  Services().cloudInitialized.SetValue(false);
  Sdk().cloud.CheckDependencies([self = Handle<CloudSdkInitializer>(this)](CloudSdk::DependencyStatus status) {
    if (!self) return;
    if (status != CloudSdk::DependencyStatus::Available) {
      return Console::Error("Could not resolve all dependencies of the cloud SDK: Unavailable");
    }
    // Added before the flag is set, so that exceptions from whatever the flag starts are recorded
    // too.
    DebugLog::ExceptionReported().AddListener(self.Get(),
                                              [](const std::string& message) { Sdk().cloud.RecordException(message); });
    Services().cloudInitialized.SetValue(true);
  });
}

}  // namespace tavrin
