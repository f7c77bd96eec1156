#pragma once

#include "core/settings/game_setting.h"

namespace tavrin {

/// The addresses that the menus open, from `tuning/links.json`. An empty one means that there is no such page.
struct SocialLinks {
  SocialLinks();

  StringGameSetting SOCIAL_PAGE;
  StringGameSetting PHOTO_PAGE;
  StringGameSetting COMMUNITY_CHAT;
  StringGameSetting STORE_WEB;
  StringGameSetting OTHER_STORE_WEB;
  StringGameSetting OTHER_STORE_MOBILE;
  /// The store's own page of this application.
  StringGameSetting STORE_MOBILE;
  StringGameSetting WEBSITE;
  StringGameSetting PRIVACY_POLICY;
  StringGameSetting TERMS_OF_SERVICE;
  StringGameSetting FUNDING_PAGE;
};

inline SocialLinks& Links() { return PerRun<SocialLinks>(); }

}  // namespace tavrin
