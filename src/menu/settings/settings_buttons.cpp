/*
 * Handles taps on the settings' language and link buttons. A link's address is looked up in `Init`
 * to decide whether its button shows, and again at each tap.
 */
#include "menu/settings/settings_buttons.h"

#include <stdexcept>

#include "core/game/social_links.h"
#include "core/popups/popup_screen.h"
#include "menu/notices/tap_note.h"

namespace tavrin {

void SettingsPopupButton::Clicked() { Show(PopupScreen::LanguageSelector); }

void SocialButton::Init() {
  button.OnClick().AddListener(this, &SocialButton::Clicked);
  // `OtherStore` stays hidden even when it has an address.
  button.GetObject().SetActive(type != Type::OtherStore && !GetURL(type).empty());
}

void SocialButton::Clicked() { OpenLink(GetURL(type)); }

std::string SocialButton::GetURL(Type type) {
  switch (type) {
    case Type::SocialPage:
      return Links().SOCIAL_PAGE.GetValue();
    case Type::PhotoPage:
      return Links().PHOTO_PAGE.GetValue();
    case Type::CommunityChat:
      return Links().COMMUNITY_CHAT.GetValue();
    case Type::Store:
      return Links().STORE_MOBILE.GetValue();
    case Type::OtherStore:
      return Links().OTHER_STORE_MOBILE.GetValue();
    case Type::Funding:
      return Links().FUNDING_PAGE.GetValue();
  }
  // Each enumerator returns above, so only a value from outside the enum gets here.
  throw std::logic_error("A link of this type is not implemented");
}

}  // namespace tavrin
