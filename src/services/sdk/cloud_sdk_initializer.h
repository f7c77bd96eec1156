#pragma once

#include "engine/scene/component.h"

namespace tavrin {

/// Readies the cloud service, and is the one writer of `ServiceSettings::cloudInitialized`. From then on the log
/// channels' exceptions become crash reports.
class CloudSdkInitializer final : public Component {
 public:
  void Init();
};

}  // namespace tavrin
