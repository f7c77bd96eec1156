#pragma once

#include "core/animation/animation_settings.h"
#include "engine/scene/template.h"
#include "state/themes/gift_box_manager.h"
#include "ui/popups/popup_base.h"

namespace tavrin {

class Button;
class Image;
class ParticleSystem;
class TextLabel;

namespace Popups::GiftPopup {

/// Shows the colours or the pattern that the last gift box gave.
class GiftPopupPreview final : public Component, public virtual IReset {
 public:
  GiftPopupPreview(Image& previewImage, TextLabel& title) : previewImage(previewImage), title(title) {}

  void Init();
  void ResetObject() override;
  void GiftUnlocked(GiftBoxManager::UnlockedGiftParams gift);

 private:
  Image& previewImage;
  TextLabel& title;
};

/// Presents what a gift box gave, and offers to wear it at once.
class GiftPopupUI final : public PopupBase {
 public:
  struct Config {
    GiftPopupPreview* giftPreview = nullptr;
    Button* equipButton = nullptr;
    Button* collectButton = nullptr;
    ParticleSystem* confettiBlast = nullptr;
    ShakeConfig cameraShake{{.time = 0.3f, .strength = 0.1f}};
  };

  GiftPopupUI(const PopupParts& parts, const Config& config) : PopupBase(parts), config(config) {}

  void Init() override;
  void ResetObject() override;
  void Show() override;

 private:
  void EquipBtnPressed();

  Config config;
};

/// It has no identity of its own: whoever opens boxes gives it one, and makes it before the first is opened.
Template<GiftPopupUI> GiftPopupUITemplate(PopupScreen id);

}  // namespace Popups::GiftPopup

}  // namespace tavrin
