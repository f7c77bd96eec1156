/*
 * Shows where stars come from and sends the player on to play. Both buttons end in Hide, which
 * adds the close sound to the base behaviour; the play button then opens the start popup or,
 * without hearts, the one for being out of them. The template fills the Config while it builds the
 * dialog, so the pointers are set before Init uses them.
 */
#include "menu/popups/start_pack/earn_more_stars_popup.h"

#include "state/wallet/hearts_manager.h"
#include "ui/kit/kit.h"

namespace tavrin {

using namespace kit;

void EarnMoreStarsPopup::Init() {
  PopupBase::Init();
  config.closeButton->OnClick().AddListener(this, &EarnMoreStarsPopup::Hide);
  config.playButton->OnClick().AddListener(this, &EarnMoreStarsPopup::ShowStartLevelPopup);
}

void EarnMoreStarsPopup::ResetObject() {
  PopupBase::ResetObject();
  config.closeButton->OnClick().RemoveListeners(this);
  config.playButton->OnClick().RemoveListeners(this);
}

void EarnMoreStarsPopup::Hide() {
  // Asked before the base class hides the popup, so that the sound belongs to a popup that is
  // really closing and a repeated Hide stays quiet.
  if (Showing()) config.closeSound->Play();
  PopupBase::Hide();
}

void EarnMoreStarsPopup::ShowStartLevelPopup() {
  Hide();
  // One heart is enough to go on, as a start costs one.
  tavrin::Show(HeartsManager::Hearts() > 0 ? PopupScreen::StartLevelPack : PopupScreen::OutOfHearts);
}

Template<EarnMoreStarsPopup> EarnMoreStarsPopupTemplate() {
  return {"EarnMoreStars", [](Object& root) -> EarnMoreStarsPopup& {
            EarnMoreStarsPopup::Config config;
            const Piece arrow = Icon("ui/glyph/right", 56).Tinted(kQuietInk);
            const Piece way = Row({Picture("story/train", 104).Pops(0.15f), arrow, Icon("ui/icon/star", 112).Pops(0.3f),
                                   arrow, Icon("ui/icon/town", 120).Pops(0.45f)},
                                  16);
            // Silent, because its click runs Hide, which already plays the close sound.
            const Piece play = PrimaryButton("Play", Keys::Popup_MoreStars_Play).Silent().Animated(Pulse);
            const PopupView view = Dialog(
                root,
                {.title = Keys::Popup_MoreStars_Main,
                 .tone = Tone::Orange,
                 .hero = Picture("story/stars", 380).With(Sparkles({420, 300})),
                 .closable = true,
                 .body = Column({Body(Keys::Popup_MoreStars_Description), Well(way), play.Into(config.playButton)})});
            config.closeButton = view.close;
            config.closeSound = view.closeSound;
            return root.Add<EarnMoreStarsPopup>(view.Parts(PopupScreen::EarnMoreStars), config);
          }};
}

}  // namespace tavrin
