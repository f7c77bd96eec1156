#pragma once

#include "core/scenes/singleton.h"

namespace tavrin {

/// Starts the social service, and tells it whenever the game comes to the foreground.
class SocialSdkManager final : public Common::Singleton<SocialSdkManager> {
 public:
  bool IsInitialized() const { return isInitialized; }
  void ResetObject() override { isInitialized = false; }

 private:
  void InitManager() override;
  void OnSocialSdkInitialized();
  void OnPause(bool paused) override;

  bool isInitialized = false;
};

}  // namespace tavrin
