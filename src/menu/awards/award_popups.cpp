/*
 * Two popups for claiming an award's next level, with the templates that build them. Both take
 * their badge from the selectedBadge setting that a card on the awards screen fills, and both stay
 * closed when it is empty. AwardPopup shows the progress; its upgrade button raises the level,
 * hides the popup and opens AwardLevelUpPopup, which reads the same badge again and shows the old
 * level beside the new one. The templates build the widgets first, collect pointers to them in a
 * Config, and hand that to the popup component.
 */
#include "menu/awards/award_popups.h"

#include <algorithm>

#include "core/animation/animator_constants.h"
#include "engine/animation/animator.h"
#include "engine/canvas/button.h"
#include "state/awards/badge_manager.h"
#include "ui/kit/kit.h"

namespace tavrin {

using namespace kit;

float BadgeFill(const IBadgeData& badge) {
  const float target = badge.Target();
  // Progress of 30 towards 40 gives 0.75, and 50 towards 40 is held at 1. The test on the target
  // avoids a division by zero.
  return target > 0 ? std::clamp(badge.Progress() / target, 0.0f, 1.0f) : 0.0f;
}

void AwardPopup::Init() {
  PopupBase::Init();
  config.closeButton->OnClick().AddListener(this, &AwardPopup::Hide);
  config.upgradeButton->OnClick().AddListener(this, &AwardPopup::Upgrade);
}

void AwardPopup::ResetObject() {
  PopupBase::ResetObject();
  config.closeButton->OnClick().RemoveListeners(this);
  config.upgradeButton->OnClick().RemoveListeners(this);
}

void AwardPopup::Show() {
  // Kept for as long as the popup is open, so Upgrade acts on the badge that was displayed even if
  // the setting changes meanwhile.
  badge = config.selectedBadge->GetValue();
  // Opened with no badge picked, it would have nothing to show.
  if (!badge) return;
  PopupBase::Show();
  SetStaticData();
  SetDynamicData();
}

void AwardPopup::SetStaticData() {
  config.titleLabel->SetKey(badge->Title());
  config.largeIcon->SetSprite(badge->Icon());
  config.smallIcon->SetSprite(badge->Icon());
}

void AwardPopup::SetDynamicData() {
  const float target = badge->Target();
  // Capped for display: 50 towards 40 reads "40/40".
  const float progress = std::min(badge->Progress(), target);
  config.levelLabel->SetArgs({badge->Level()});
  config.progressLabel->SetText(fmt::format("{}/{}", progress, target));
  config.progressBar->SetFillAmount(target > 0 ? std::clamp(progress / target, 0.0f, 1.0f) : 0.0f);
  const bool reached = progress >= target;
  config.upgradeButton->SetInteractable(reached);
  // The button and the line of encouragement lie on top of each other, so exactly one of them is
  // visible at a time.
  config.upgradeAward->SetAlpha(reached ? 1 : 0);
  config.inProgress->SetAlpha(reached ? 0 : 1);
}

void AwardPopup::Upgrade() {
  // Judges by the bar that SetDynamicData filled, so a claim depends on the progress the player
  // was shown, not on any change since. The null test covers a popup that never had a badge.
  if (!badge || config.progressBar->FillAmount() < 1) return;
  // The level must rise before the next popup opens, because that one derives the old level from
  // the new.
  badge->LevelUp();
  Hide();
  // Qualified to reach the free function; a bare Show would find this class's own, which takes no
  // arguments.
  tavrin::Show(PopupScreen::AwardLevelup);
}

void AwardLevelUpPopup::Init() {
  PopupBase::Init();
  config.closeButton->OnClick().AddListener(this, &AwardLevelUpPopup::Hide);
  // The hand stays hidden until the show animation calls ShowTapAnimation.
  config.fingerTap->SetBool(AnimatorConstants::Shown, false);
}

void AwardLevelUpPopup::ResetObject() {
  PopupBase::ResetObject();
  config.closeButton->OnClick().RemoveListeners(this);
}

void AwardLevelUpPopup::Show() {
  // SetData dereferences the setting without a test of its own, so this guard has to come first.
  if (!config.selectedBadge->GetValue()) return;
  PopupBase::Show();
  SetData();
}

void AwardLevelUpPopup::SetData() {
  const IBadge& badge = *config.selectedBadge->GetValue();
  // The badge has already been raised by now. If it has just reached level 4, this label reads 3
  // and the next one 4.
  config.oldLevelLabel->SetText(std::to_string(badge.Level() - 1));
  config.newLevelLabel->SetText(std::to_string(badge.Level()));
  config.icon->SetSprite(badge.Icon());
}

void AwardLevelUpPopup::ShowTapAnimation() { config.fingerTap->SetBool(AnimatorConstants::Shown, true); }

void AwardLevelUpPopup::HideTapAnimation() { config.fingerTap->SetBool(AnimatorConstants::Shown, false); }

Template<AwardPopup> AwardPopupTemplate() {
  return {"AwardInfo", [](Object& root) -> AwardPopup& {
            AwardPopup::Config config{.selectedBadge = &Awards().selectedBadge};
            const Piece level = Row({Icon("ui/award/levels", 96).Into(config.smallIcon),
                                     Heading(Keys::Award_Level, 56).Into(config.levelLabel)},
                                    16);
            // One meter supplies two parts, which are picked out by name: the image that fills and
            // the text over it.
            const Piece meter = ProgressMeter(Tone::Yellow, "")
                                    .Height(88)
                                    .Into(config.progressBar, "Fill")
                                    .Into(config.progressLabel, "Label");
            // The upgrade button is stored twice, once as the Button that takes clicks and once as
            // the CanvasGroup whose alpha hides it.
            const Piece state =
                Layers({720, 168}, {Body(Keys::Popup_AwardInfo_KeepGoing, 44).Width(640).Into(config.inProgress),
                                    PrimaryButton("Upgrade", Keys::Popup_AwardInfo_Upgrade)
                                        .Sound("ui/confirm")
                                        .Animated(Pulse)
                                        .Into(config.upgradeButton)
                                        .Into(config.upgradeAward)});
            const PopupView view =
                Dialog(root, {.title = Keys::Award_Levels_Title,
                              .tone = Tone::Yellow,
                              .hero = Icon("ui/award/levels", 300).Into(config.largeIcon),
                              .closable = true,
                              .body = Column({level, Well(Padded({40, 36, 40, 36}, meter)), state}, 28)});
            // The title and the close button exist only once Dialog has built them. The popup
            // copies the config, so both must be filled in before it is added.
            config.titleLabel = view.title;
            config.closeButton = view.close;
            return root.Add<AwardPopup>(view.Parts(PopupScreen::AwardInfo), config);
          }};
}

Template<AwardLevelUpPopup> AwardLevelUpPopupTemplate() {
  return {
      "AwardLevelup", [](Object& root) -> AwardLevelUpPopup& {
        AwardLevelUpPopup::Config config{.selectedBadge = &Awards().selectedBadge};
        Object *hand = nullptr, *handHolder = nullptr;
        const Piece levels =
            Row({Number("", 96).Tinted(kQuietInk).Into(config.oldLevelLabel),
                 Icon("ui/glyph/right", 88).Tinted(kQuietInk), Number("", 132).Into(config.newLevelLabel).Pops(0.5f)},
                36);
        const Piece footer = Headline(Keys::Common_Label_TapToContinue, 56)
                                 .Animated(Pulse)
                                 .With(Layers({150, 180}, {Picture("ui/hand", 150).Into(hand)})
                                           .At(Anchor::Right, {70, -80})
                                           .Into(handHolder));
        PopupView view = Dialog(
            root,
            {.title = Keys::Popup_AwardLevelup_Title,
             .tone = Tone::Green,
             .hero = Icon("ui/award/levels", 320).Into(config.icon),
             .festive = true,
             .body = Column({Body(Keys::Popup_AwardLevelup_Description), Well(Padded({60, 20, 60, 20}, levels))}, 28),
             .footer = footer,
             .tapAnywhere = "Continue",
             .sound = "ui/star_reward"});
        // There is no separate close button here: the area that takes a tap anywhere serves as
        // one.
        config.closeButton = view.anywhere;
        // One round lasts 0.7 seconds: the hand is at its furthest offset, -20 and 24, at 0.35 and
        // back at its start when the loop repeats.
        const Clip tap = Clip().Move(UIRect::Of(*hand), {{0, {0, 0}}, {0.35f, {-20, 24}}, {0.7f, {0, 0}}}).Loop();
        // The hand's holder drives it, since an animator cannot wake its own object.
        config.fingerTap = &handHolder->Add<Animator>(AnimatorController().Switch(
            AnimatorConstants::Shown, {.off = Clip().Active(*hand, false), .on = tap, .fade = 0}));
        config.fingerTap->SetRealTime(true);
        // The hint joins 0.3 seconds into the show animation and goes at the very start of the
        // hide animation.
        view.show.At(0.3f, &AwardLevelUpPopup::ShowTapAnimation);
        view.hide.At(0, &AwardLevelUpPopup::HideTapAnimation);
        return root.Add<AwardLevelUpPopup>(view.Parts(PopupScreen::AwardLevelup), config);
      }};
}

}  // namespace tavrin
