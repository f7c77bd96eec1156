/*
 * Fills the link settings from the `links` tuning file and registers them under their JSON keys.
 * `STORE_MOBILE` stands apart: it is built from the application's identifier and takes no part in
 * the loop.
 */
#include "core/game/social_links.h"

#include "engine/run/application.h"

namespace tavrin {

SocialLinks::SocialLinks()
    : STORE_MOBILE("storeMobileLink", fmt::format("market://details?id={}", Application::kIdentifier)) {
  const JsonField file = LoadTuning("links");
  // The pointers let the loop write to the members themselves. A new link that comes from the file
  // needs a row here, or it is neither loaded nor registered.
  const std::pair<StringGameSetting*, const char*> links[] = {{&SOCIAL_PAGE, "socialPageLink"},
                                                              {&PHOTO_PAGE, "photoPageLink"},
                                                              {&COMMUNITY_CHAT, "communityChatLink"},
                                                              {&STORE_WEB, "storeWebLink"},
                                                              {&OTHER_STORE_WEB, "otherStoreWebLink"},
                                                              {&OTHER_STORE_MOBILE, "otherStoreMobileLink"},
                                                              {&WEBSITE, "websiteLink"},
                                                              {&PRIVACY_POLICY, "privacyPolicyLink"},
                                                              {&TERMS_OF_SERVICE, "termsOfServiceLink"},
                                                              {&FUNDING_PAGE, "fundingPageLink"}};
  for (const auto& [setting, name] : links) {
    // The value goes in before `Add`, so the registry is handed a setting that already holds what
    // the file says.
    setting->SetValueSilently(file[name].As<std::string>());
    SettingRegistry::Add(name, *setting);
  }
}

}  // namespace tavrin
