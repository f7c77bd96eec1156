/*
 * Ends the tutorial pack with a dialog that shows the rewards and has a single button. A press
 * hides the dialog and hands over to the transition to the town, whose delay is held in
 * `waitTween` so that a reset can stop it.
 */
#include "menu/popups/results/ftue_score_screen_popup.h"

#include "menu/popups/covers/level_transition_popup.h"
#include "state/wallet/wallet_settings.h"
#include "ui/kit/kit.h"

namespace tavrin {

using namespace kit;

void FTUEScoreScreenPopup::Init() {
  PopupBase::Init();
  continueButton.OnClick().AddListener(this, &FTUEScoreScreenPopup::BackToMainMenu);
}

void FTUEScoreScreenPopup::ResetObject() {
  // Killed and not completed, so that a reset during the wait does not still lead to the town.
  waitTween.Kill();
  PopupBase::ResetObject();
  continueButton.OnClick().RemoveListeners(this);
}

void FTUEScoreScreenPopup::BackToMainMenu() {
  Hide();
  // Stops an earlier wait before its handle is overwritten, which leaves at most one return
  // pending.
  waitTween.Kill();
  waitTween = LevelTransitionPopup::ReturnToTown(*this, delayToMainMenu);
}

Template<FTUEScoreScreenPopup> FTUEScoreScreenPopupTemplate() {
  return {"FTUE_ScoreScreen", [](Object& root) -> FTUEScoreScreenPopup& {
            // Only displays the amount from the settings, 25 as "+25"; nothing here adds it to the
            // wallet.
            const auto gain = [](Sprite icon, const IntGameSetting& amount) {
              return RewardTile(icon, Words::Plain(fmt::format("+{}", amount.GetValue())));
            };
            Button* button = nullptr;
            const PopupView view =
                Dialog(root, {.title = Keys::Popup_ScoreScreen_MissionComplete,
                              .tone = Tone::Red,
                              .hero = PelkoFigure(PelkoMood::Cheer),
                              .festive = true,
                              .body = Column({Body(Keys::Popup_TutorialScore_Description),
                                              Well(Row({gain("ui/icon/star_large", Wallet().starReward).Pops(0.3f),
                                                        gain("ui/icon/coin_large", Wallet().coinReward).Pops(0.5f)},
                                                       64)),
                                              PrimaryButton("Continue", Keys::Popup_TutorialScore_ToTown)
                                                  .Sound("ui/confirm")
                                                  .Animated(Pulse)
                                                  .Into(button)}),
                              .sound = "board/mission_complete"});
            // `button` is filled while `Dialog` builds the body, so it can be dereferenced only
            // after that.
            return root.Add<FTUEScoreScreenPopup>(view.Parts(PopupScreen::FTUE_ScoreScreen), *button);
          }};
}

}  // namespace tavrin
