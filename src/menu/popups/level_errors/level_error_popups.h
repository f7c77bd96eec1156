#pragma once

#include "engine/scene/template.h"
#include "ui/popups/popup_base.h"

namespace tavrin {

class AudioSource;
class Button;

/// A line under the top bar that names a mistake. A tap on it opens the explanation.
class LevelErrorNoticePopup final : public PopupBase {
 public:
  LevelErrorNoticePopup(const PopupParts& parts, Button& popupButton) : PopupBase(parts), popupButton(popupButton) {}

  void Init() override;
  void ResetObject() override;

 private:
  void OpenMessagePopup();

  Button& popupButton;
};

/// Explains a mistake on a miniature board, and pauses the game meanwhile.
class LevelErrorMessagePopup final : public PopupBase {
 public:
  LevelErrorMessagePopup(const PopupParts& parts, Button& closeButton, AudioSource& closeSFX)
      : PopupBase(parts), closeButton(closeButton), closeSFX(closeSFX) {}

  void Init() override;
  void ResetObject() override;
  void Show() override;
  void Hide() override;

 private:
  void Close();

  Button& closeButton;
  AudioSource& closeSFX;
};

/// Each makes either of its two identities.
Template<LevelErrorNoticePopup> LevelErrorNoticePopupTemplate(PopupScreen id);
Template<LevelErrorMessagePopup> LevelErrorMessagePopupTemplate(PopupScreen id);

}  // namespace tavrin
