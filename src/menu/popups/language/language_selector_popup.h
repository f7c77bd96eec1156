#pragma once

#include "core/game/game_language.h"
#include "engine/audio/audio_source.h"
#include "engine/canvas/scroll_view.h"
#include "engine/scene/template.h"
#include "ui/controls/toggle.h"
#include "ui/popups/popup_base.h"

namespace tavrin {

/// One line of the list. A tap only asks for its language: the switch follows once the language has changed.
class LanguageButton final : public Component, public virtual IReset {
 public:
  LanguageButton(GameLanguage language, Button& button, Toggle& toggle, AudioSource& selectedSound)
      : language(language), button(button), toggle(toggle), selectedSound(selectedSound) {}

  void Init(GameLanguage selected);
  void ResetObject() override;
  void LanguageChanged(GameLanguage selected);
  bool IsSelected() const { return isSelected; }

 private:
  void Clicked();

  GameLanguage language;
  Button& button;
  Toggle& toggle;
  AudioSource& selectedSound;
  bool isSelected = false;
};

class LanguageSelectorPopup final : public PopupBase {
 public:
  struct Config {
    std::vector<LanguageButton*> languageButtons;
    Button* closeButton = nullptr;
    AudioSource* closeSFX = nullptr;
    ScrollView* scrollRect = nullptr;
  };

  LanguageSelectorPopup(const PopupParts& parts, Config config) : PopupBase(parts), config(std::move(config)) {}

  void Init() override;
  void ResetObject() override;
  void Hide() override;

 private:
  void ScrollToSelected();
  void LanguageChanged(GameLanguage language);

  Config config;
};

/// All the game's languages, each under its own name.
Template<LanguageSelectorPopup> LanguageSelectorPopupTemplate();

}  // namespace tavrin
