#pragma once

#include "core/events/game_event.h"
#include "engine/audio/audio_source.h"
#include "engine/canvas/button.h"
#include "engine/scene/template.h"
#include "ui/labels/currency_label.h"
#include "ui/popups/popup_base.h"

namespace tavrin {

/// Asks whether to give the pack up. A no leads back to the popup that asked; a yes to another try, or to the town.
class QuitLevelPopup final : public PopupBase {
 public:
  struct Config {
    Button* quitButton = nullptr;
    Button* keepPlayingBtn = nullptr;
    AudioSource* closeSound = nullptr;
    PopupCurrencyLabel* heartCurrencyLabel = nullptr;
    float delayToMainMenu = 1;
  };

  QuitLevelPopup(const PopupParts& parts, const Config& config) : PopupBase(parts), config(config) {}

  /// Carries the answer: true to keep playing.
  static BoolGameEvent& KeepPlayingEvent();
  /// Opens it for `asker`, and calls `onQuit` if the next answer is to quit.
  static void Ask(const PopupBase& asker, std::function<void()> onQuit);

  void Init() override;
  void ResetObject() override;
  void Show() override;

  void UpdateHeartLabel();
  void QuitClicked();
  void KeepPlaying();

 private:
  Config config;
  Tween waitTween;
};

Template<QuitLevelPopup> QuitLevelPopupTemplate();

}  // namespace tavrin
