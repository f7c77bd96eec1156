#pragma once

#include "engine/audio/audio_source.h"
#include "engine/canvas/button.h"
#include "engine/scene/template.h"
#include "ui/popups/popup_base.h"

namespace tavrin {

/// Asks for one to five stars. Four or five lead on to the game's page in the store.
class RateUsPopup final : public PopupBase {
 public:
  static constexpr AnimatorParameter RATING{"Rating"};

  struct Config {
    Button* closeButton = nullptr;
    AudioSource* closeSFX = nullptr;
    /// Optional.
    AudioSource* sendNowSFX = nullptr;
    std::vector<Button*> starButtons;
    Animator* starAnimator = nullptr;
  };

  RateUsPopup(const PopupParts& parts, Config config) : PopupBase(parts), config(std::move(config)) {}

  void Init() override;
  void ResetObject() override;
  void Show() override;

  /// -1 for none.
  int Rating() const { return rating; }

 private:
  void CloseClicked();
  void SetRating(int value);
  void SendReview();

  Config config;
  int rating = -1;
};

Template<RateUsPopup> RateUsPopupTemplate();

}  // namespace tavrin
