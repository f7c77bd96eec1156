/*
 * Shows the ribbon theme that a gift box gave and lets the player equip it at once. The preview
 * listens for the opened box from Init on and fills in picture and title at that moment,
 * independently of Show. The equip button does not ask the preview but reads the last unlocked
 * gift from GiftBoxManager, and both buttons end by hiding the popup.
 */
#include "menu/popups/town/theme_gift_popup.h"

#include "core/signals/view_signals.h"
#include "state/themes/theme_manager.h"
#include "ui/kit/kit.h"

namespace tavrin {

namespace Popups::GiftPopup {

using namespace kit;

void GiftPopupPreview::Init() { GiftBoxManager::OnGiftBoxOpened().AddListener(this, &GiftPopupPreview::GiftUnlocked); }

void GiftPopupPreview::ResetObject() {
  // The instance is tested because the manager may be destroyed first at shutdown.
  if (GiftBoxManager::Instance()) GiftBoxManager::OnGiftBoxOpened().RemoveListeners(this);
}

void GiftPopupPreview::GiftUnlocked(GiftBoxManager::UnlockedGiftParams gift) {
  if (gift.giftType == GiftType::RibbonPattern) {
    previewImage.SetSprite(ThemeDatabase::Get().PatternTheme().GetTheme(gift.giftIndex).GetPreviewSprite());
    // Clears the tint that an earlier colour gift left on the same image.
    previewImage.SetColor(Color::White());
    title.SetText("You have unlocked new ribbon pattern");
  } else if (gift.giftType == GiftType::RibbonColors) {
    const ColorThemeConfig& theme = ThemeDatabase::Get().ColorThemes().GetTheme(gift.giftIndex);
    previewImage.SetSprite(theme.GetPreviewSprite());
    // The shared swatch picture is tinted with the first of the theme's gameplay colours. A gift
    // of any other type leaves picture and title as they were.
    previewImage.SetColor(theme.GetGameplayColors().front());
    title.SetText("You have unlocked new ribbon color");
  }
}

void GiftPopupUI::Init() {
  PopupBase::Init();
  config.giftPreview->Init();
  config.equipButton->OnClick().AddListener(this, &GiftPopupUI::EquipBtnPressed);
  config.collectButton->OnClick().AddListener(this, &PopupBase::Hide);
}

void GiftPopupUI::ResetObject() {
  PopupBase::ResetObject();
  config.giftPreview->ResetObject();
  config.equipButton->OnClick().RemoveListeners(this);
  config.collectButton->OnClick().RemoveListeners(this);
}

void GiftPopupUI::Show() {
  PopupBase::Show();
  config.confettiBlast->Play();
  Signal::Get<ShakeCameraSignal>().Dispatch(config.cameraShake);
}

void GiftPopupUI::EquipBtnPressed() {
  // Type and index are read at the press: a RibbonColors gift with index 3 selects colour theme 3.
  // For any other type nothing is selected, yet the popup still closes.
  const auto [type, index] = GiftBoxManager::LastUnlockedGift();
  if (type == GiftType::RibbonPattern) ThemeManager::PatternTheme().Select(index);
  if (type == GiftType::RibbonColors) ThemeManager::ColorTheme().Select(index);
  Hide();
}

Template<GiftPopupUI> GiftPopupUITemplate(PopupScreen id) {
  // The id is captured by value, since the builder runs after this function has returned.
  return {"ThemeGiftPopup", [id](Object& root) -> GiftPopupUI& {
            GiftPopupUI::Config config;
            Image* preview = nullptr;
            TextLabel* title = nullptr;
            const PopupView view = Dialog(
                root,
                {.hero = Icon("ui/icon/gift", 260),
                 .body = Column(
                     {Heading("", 56).Into(title),
                      Well(Icon("ui/theme/swatch", 260).Into(preview).With(Confetti().Into(config.confettiBlast))),
                      PrimaryButton("Equip", Keys::Popup_ThemeGift_Equip).Into(config.equipButton),
                      SecondaryButton("Collect", Keys::Popup_AreaGoalGift_ClaimReward).Into(config.collectButton)}),
                 .sound = "ui/gift_open"});
            // The preview keeps references, so it can be made only after Dialog has filled both
            // pointers.
            config.giftPreview = &root.Add<GiftPopupPreview>(*preview, *title);
            return root.Add<GiftPopupUI>(view.Parts(id), config);
          }};
}

}  // namespace Popups::GiftPopup

}  // namespace tavrin
