#pragma once

#include "engine/scene/template.h"
#include "ui/popups/popup_base.h"

namespace tavrin {

class Button;

/// Tells a new player of the storm, a panel to a tap, and then starts the first pack.
class StoryComicStripPopup final : public PopupBase {
 public:
  StoryComicStripPopup(const PopupParts& parts, Button& tapButton, int totalStrips)
      : PopupBase(parts), tapButton(tapButton), totalStrips(totalStrips) {}

  void Init() override;
  void ResetObject() override;
  void Show() override;

 private:
  void Clicked();
  void NextStrip();

  Button& tapButton;
  int totalStrips;
  int currentStrip = 0;
};

Template<StoryComicStripPopup> StoryComicStripPopupTemplate();

}  // namespace tavrin
