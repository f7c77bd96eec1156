/*
 * Initializes the social SDK if that is still to be done, and reports the app as active afterwards
 * and on each return from a pause.
 */
#include "services/sdk/social_sdk_manager.h"

#include "services/sdk/sdk.h"

namespace tavrin {

void SocialSdkManager::InitManager() {
  if (Sdk().social.IsInitialized()) return;
  // The handle lets an answer that comes after this manager is gone do nothing.
  Sdk().social.Initialize([self = Handle<SocialSdkManager>(this)] {
    if (self) self->OnSocialSdkInitialized();
  });
  Sdk().social.InitializeAdNetwork();
}

void SocialSdkManager::OnSocialSdkInitialized() {
  isInitialized = Sdk().social.IsInitialized();
  if (isInitialized) Sdk().social.ActivateApp();
}

void SocialSdkManager::OnPause(bool paused) {
  if (!paused && Sdk().social.IsInitialized()) Sdk().social.ActivateApp();
}

}  // namespace tavrin
