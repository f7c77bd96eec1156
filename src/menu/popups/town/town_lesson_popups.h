#pragma once

#include "engine/run/event.h"
#include "engine/scene/template.h"
#include "menu/popups/town/town_lesson_flows.h"

namespace tavrin {

class Button;

/// The bubble in which Pelko gives the town lessons. The buttons of the town stay within reach beside it.
class FTUEGameWorldPopup final : public PopupBase {
 public:
  struct Config {
    Button* tapButton = nullptr;
    /// All that is seen of it, which gives way while another popup or screen is on view.
    Object* lesson = nullptr;
    float worldScrollFTUEDuration = 8;
  };

  FTUEGameWorldPopup(const PopupParts& parts, const Config& config) : PopupBase(parts), config(config) {}

  void Init() override;
  void ResetObject() override;

  int CurrentSpeechID() const { return currentSpeechID; }
  /// Selects one of `TownLine` and starts its flow, without showing the popup.
  void SetSpeechId(int id);

  Event<> OnTapped;

 private:
  void OnLateUpdate() override;

  Config config;
  int currentSpeechID = 0;
  std::map<int, std::unique_ptr<IFTUEFlow>> ftueFlows;
};

Template<FTUEGameWorldPopup> FTUEGameWorldPopupTemplate();

/// A page of explanation that a tap anywhere turns.
class TapThroughPopup : public PopupBase {
 public:
  TapThroughPopup(const PopupParts& parts, Button& tapButton) : PopupBase(parts), tapButton(tapButton) {}

  void Init() final;
  void ResetObject() final;

 private:
  virtual void Clicked() = 0;

  Button& tapButton;
};

/// Where stars come from and what they are for. It leads to Pelko's request to play.
class FTUEStarInfoPopup final : public TapThroughPopup {
 public:
  using TapThroughPopup::TapThroughPopup;

 private:
  void Clicked() override;
};

Template<FTUEStarInfoPopup> FTUEStarInfoPopupTemplate();

/// What the star bank is. It leads to the choice of a name, or to the leaderboard.
class FTUEStarBankPopup final : public TapThroughPopup {
 public:
  using TapThroughPopup::TapThroughPopup;

 private:
  void Clicked() override;
};

Template<FTUEStarBankPopup> FTUEStarBankPopupTemplate();

}  // namespace tavrin
