#pragma once

#include "core/pooling/lifecycle_interfaces.h"
#include "engine/canvas/button.h"

namespace tavrin {

/// Opens the list of languages.
class SettingsPopupButton final : public Component, public virtual IReset {
 public:
  explicit SettingsPopupButton(Button& button) : button(button) {}

  void Init() { button.OnClick().AddListener(this, &SettingsPopupButton::Clicked); }
  void ResetObject() override { button.OnClick().RemoveListeners(this); }

 private:
  void Clicked();

  Button& button;
};

/// Opens one of the maker's pages. One that has no address, or leads to another platform's store, hides itself.
class SocialButton final : public Component, public virtual IReset {
 public:
  enum class Type { SocialPage, PhotoPage, CommunityChat, Store, OtherStore, Funding };

  SocialButton(Button& button, Type type) : button(button), type(type) {}

  void Init();
  void ResetObject() override { button.OnClick().RemoveListeners(this); }

  static std::string GetURL(Type type);

 private:
  void Clicked();

  Button& button;
  Type type;
};

}  // namespace tavrin
