#pragma once

#include <functional>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/canvas/button.h"
#include "engine/scene/template.h"
#include "ui/popups/popup_base.h"

namespace tavrin {

class BaseToggleButton;

/// The way out of a pack, which the first pack does not have.
class QuitButton final : public Component, public virtual IReset {
 public:
  explicit QuitButton(Button& button) : button(button) {}

  void Init(std::function<void()> quitAction);
  void ResetObject() override;
  void UpdateState();
  void Clicked();

 private:
  Button& button;
  std::function<void()> clickAction;
};

/// Whoever opens it has paused the game; continuing lets it run again.
class InGamePausePopup final : public PopupBase {
 public:
  struct Config {
    Button* continueButton = nullptr;
    Button* exitButton = nullptr;
    QuitButton* quitButton = nullptr;
    AudioSource* closeSound = nullptr;
    std::vector<BaseToggleButton*> toggles;
    /// It is there only if the page has an address.
    Button* fundingSocialButton = nullptr;
  };

  InGamePausePopup(const PopupParts& parts, Config config) : PopupBase(parts), config(std::move(config)) {}

  void Init() override;
  void ResetObject() override;
  void Show() override;

  void ContinueLevel();
  void QuitLevel();
  void FundingClicked();

 private:
  Config config;
};

Template<InGamePausePopup> InGamePausePopupTemplate();

}  // namespace tavrin
