#pragma once

#include "engine/audio/audio_source.h"
#include "engine/canvas/button.h"
#include "engine/scene/template.h"
#include "ui/popups/popup_base.h"

namespace tavrin {

/// Tells a player who is short of stars where they come from, and leads to the next pack.
class EarnMoreStarsPopup final : public PopupBase {
 public:
  struct Config {
    Button* playButton = nullptr;
    Button* closeButton = nullptr;
    AudioSource* closeSound = nullptr;
  };

  EarnMoreStarsPopup(const PopupParts& parts, const Config& config) : PopupBase(parts), config(config) {}

  void Init() override;
  void ResetObject() override;
  void Hide() override;
  void ShowStartLevelPopup();

 private:
  Config config;
};

Template<EarnMoreStarsPopup> EarnMoreStarsPopupTemplate();

}  // namespace tavrin
