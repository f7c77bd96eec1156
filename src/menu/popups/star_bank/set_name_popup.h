#pragma once

#include "engine/scene/template.h"
#include "ui/popups/popup_base.h"

namespace tavrin {

class Button;
class TextField;

/// Asks for the name under which the player goes on the leaderboard, and then opens that.
class StarBankSetNamePopup final : public PopupBase {
 public:
  StarBankSetNamePopup(const PopupParts& parts, TextField& inputField, Button& confirmButton)
      : PopupBase(parts), inputField(inputField), confirmButton(confirmButton) {}

  void Init() override;
  void ResetObject() override;

 private:
  void EditComplete(const std::string& text);
  void OnConfirmButtonClicked();

  TextField& inputField;
  Button& confirmButton;
};

Template<StarBankSetNamePopup> StarBankSetNamePopupTemplate();

}  // namespace tavrin
