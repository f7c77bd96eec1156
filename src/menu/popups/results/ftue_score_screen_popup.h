#pragma once

#include "engine/scene/template.h"
#include "engine/time/tween.h"
#include "ui/popups/popup_base.h"

namespace tavrin {

class Button;

/// Ends the first pack, and leads to the first sight of the town.
class FTUEScoreScreenPopup final : public PopupBase {
 public:
  FTUEScoreScreenPopup(const PopupParts& parts, Button& continueButton, float delayToMainMenu = 1)
      : PopupBase(parts), continueButton(continueButton), delayToMainMenu(delayToMainMenu) {}

  void Init() override;
  void ResetObject() override;

 private:
  void BackToMainMenu();

  Button& continueButton;
  float delayToMainMenu;
  Tween waitTween;
};

Template<FTUEScoreScreenPopup> FTUEScoreScreenPopupTemplate();

}  // namespace tavrin
