/*
 * Lets the player type a name, stores it in the leaderboard's player data and then replaces this
 * popup with the leaderboard. The text in the field decides at each change whether the confirm
 * button can be pressed, and confirming reads the field afresh instead of keeping a copy. The
 * template at the end builds the dialog and hands its field and button to the popup, whose
 * listeners on them last from Init to ResetObject.
 */
#include "menu/popups/star_bank/set_name_popup.h"

#include "engine/canvas/text_field.h"
#include "town/leaderboard/leaderboard_data.h"
#include "ui/kit/kit.h"

namespace tavrin {

using namespace kit;

namespace {

/// As long as the longest of the other players' names.
constexpr int kLongestName = 14;

}  // namespace

void StarBankSetNamePopup::Init() {
  PopupBase::Init();
  // The events report later edits, so the button's first state has to be worked out here from what
  // the field already holds. An empty field starts with the button disabled.
  EditComplete(inputField.Text());
  inputField.OnEndEdit().AddListener(this, &StarBankSetNamePopup::EditComplete);
  // So that the button can be pressed straight from typing.
  inputField.OnValueChanged().AddListener(this, &StarBankSetNamePopup::EditComplete);
  confirmButton.OnClick().AddListener(this, &StarBankSetNamePopup::OnConfirmButtonClicked);
}

void StarBankSetNamePopup::ResetObject() {
  PopupBase::ResetObject();
  inputField.OnEndEdit().RemoveListeners(this);
  inputField.OnValueChanged().RemoveListeners(this);
  confirmButton.OnClick().RemoveListeners(this);
}

void StarBankSetNamePopup::EditComplete(const std::string& text) { confirmButton.SetInteractable(!text.empty()); }

void StarBankSetNamePopup::OnConfirmButtonClicked() {
  // Checked again whatever the button's state, so that an empty name is not stored.
  if (inputField.Text().empty()) return;
  LeaderboardData().PlayerData().SetName(inputField.Text());
  Hide();
  // Qualified, because a plain Show would find the popup's own method and not the function that
  // takes a screen.
  tavrin::Show(PopupScreen::StarBankLeaderboard);
}

Template<StarBankSetNamePopup> StarBankSetNamePopupTemplate() {
  return {"StarBankSetNamePopup", [](Object& root) -> StarBankSetNamePopup& {
            TextField* field = nullptr;
            Button* confirm = nullptr;
            const PopupView view = Dialog(
                root,
                {.title = Keys::Popup_StarBankName_CreateName,
                 .tone = Tone::Purple,
                 .hero = Picture("story/star_bank", 340),
                 .closable = true,
                 .body = Column(
                     {Body(Keys::Popup_StarBankName_Description),
                      TextInput("Name", Keys::Popup_StarBankName_EnterName, kLongestName).Into(field),
                      PrimaryButton("Confirm", Keys::Popup_StarBankName_Confirm).Sound("ui/confirm").Into(confirm)})});
            auto& popup =
                root.Add<StarBankSetNamePopup>(view.Parts(PopupScreen::StarBankSetNamePopup), *field, *confirm);
            view.close->OnClick().AddListener(&popup, &PopupBase::Hide);
            return popup;
          }};
}

}  // namespace tavrin
