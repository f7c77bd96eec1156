#pragma once

#include "engine/scene/template.h"
#include "state/awards/badge.h"
#include "ui/popups/popup_base.h"

namespace tavrin {

class Button;
class CanvasGroup;
class Image;
class LocalizedFormatText;
class LocalizedText;
class TextLabel;

/// The share of the current level's target that a badge has reached, from 0 to 1; 0 for a target of 0.
float BadgeFill(const IBadgeData& badge);

/// The details of the picked badge, with a button that claims its next level once the bar is full.
class AwardPopup final : public PopupBase {
 public:
  struct Config {
    IBadgeGameSetting* selectedBadge = nullptr;
    LocalizedText* titleLabel = nullptr;
    Image* largeIcon = nullptr;
    Image* smallIcon = nullptr;
    /// "Level {0}".
    LocalizedFormatText* levelLabel = nullptr;
    TextLabel* progressLabel = nullptr;
    Image* progressBar = nullptr;
    Button* upgradeButton = nullptr;
    Button* closeButton = nullptr;
    CanvasGroup* inProgress = nullptr;
    CanvasGroup* upgradeAward = nullptr;
  };

  AwardPopup(const PopupParts& parts, const Config& config) : PopupBase(parts), config(config) {}

  void Init() override;
  void ResetObject() override;
  /// Without a picked badge it stays closed.
  void Show() override;
  void SetStaticData();
  void SetDynamicData();
  /// Only with a full bar.
  void Upgrade();

  IBadge* Badge() const { return badge; }

 private:
  Config config;
  IBadge* badge = nullptr;
};

/// Celebrates the level that was just claimed.
class AwardLevelUpPopup final : public PopupBase {
 public:
  struct Config {
    IBadgeGameSetting* selectedBadge = nullptr;
    TextLabel* oldLevelLabel = nullptr;
    TextLabel* newLevelLabel = nullptr;
    Image* icon = nullptr;
    Button* closeButton = nullptr;
    /// Has the bool "Shown".
    Animator* fingerTap = nullptr;
  };

  AwardLevelUpPopup(const PopupParts& parts, const Config& config) : PopupBase(parts), config(config) {}

  void Init() override;
  void ResetObject() override;
  void Show() override;
  void SetData();
  void ShowTapAnimation();
  void HideTapAnimation();

 private:
  Config config;
};

Template<AwardPopup> AwardPopupTemplate();
Template<AwardLevelUpPopup> AwardLevelUpPopupTemplate();

}  // namespace tavrin
