/*
 * Asks the player to confirm giving up and routes the answer. Ask subscribes the asking popup to a
 * shared event, leaves that popup alone on the stack and opens the question. KeepPlaying triggers
 * the event with true and reopens the asker from the stack. QuitClicked empties the stack,
 * triggers the event with false so that the asker's callback runs, and goes on to another try or
 * to the town.
 */
#include "menu/popups/pause/quit_level_popup.h"

#include "core/audio/sounds.h"
#include "core/popups/popup_stack.h"
#include "menu/effects/broken_heart.h"
#include "menu/popups/offers/purchase_flow.h"
#include "menu/popups/start_pack/pack_start_popups.h"
#include "state/wallet/hearts_manager.h"
#include "ui/kit/kit.h"

namespace tavrin {

using namespace kit;

namespace {

struct QuitAnswer {
  BoolGameEvent keepPlaying;
};

// Both pictures get a frame of 200 by 150, so the names below them line up though the pictures
// differ in size.
Piece Loss(const Piece& picture, const Words& name) {
  return Column({Layers({200, 150}, {picture}), Body(name, 42)}, 8).Wide();
}

}  // namespace

// One event serves every asker, which is why Ask registers each under its own address.
BoolGameEvent& QuitLevelPopup::KeepPlayingEvent() { return PerRun<QuitAnswer>().keepPlaying; }

void QuitLevelPopup::Ask(const PopupBase& asker, std::function<void()> onQuit) {
  // A question that was never answered leaves its listener behind. Without this, asking again
  // would run both callbacks on one quit.
  KeepPlayingEvent().RemoveListeners(&asker);
  KeepPlayingEvent().AddListener(&asker, [&asker, onQuit = std::move(onQuit)](bool keepPlaying) {
    KeepPlayingEvent().RemoveListeners(&asker);
    if (!keepPlaying) onQuit();
  });
  // The asker becomes the sole entry, and KeepPlaying relies on that to bring it back.
  PopupStack::ResetAndPush(asker.Type());
  // Qualified because a plain Show would find this class's own member.
  tavrin::Show(PopupScreen::QuitLevelConfirmation);
}

void QuitLevelPopup::Init() {
  PopupBase::Init();
  config.heartCurrencyLabel->Init();
  config.quitButton->OnClick().AddListener(this, &QuitLevelPopup::QuitClicked);
  config.keepPlayingBtn->OnClick().AddListener(this, &QuitLevelPopup::KeepPlaying);
}

void QuitLevelPopup::ResetObject() {
  PopupBase::ResetObject();
  // A return to the town that is still waiting must not go off after the reset.
  waitTween.Kill();
  config.heartCurrencyLabel->ResetObject();
  config.quitButton->OnClick().RemoveListeners(this);
  config.keepPlayingBtn->OnClick().RemoveListeners(this);
}

// With 2 hearts left the label reads 3, and at MAX_HEARTS the min holds it there. UpdateHeartLabel
// puts the true count back once the player quits.
void QuitLevelPopup::Show() {
  PopupBase::Show();
  // The heart that the pack took is shown as the player's still.
  config.heartCurrencyLabel->SetCurrentValue(std::min(HeartsManager::Hearts() + 1, HeartsManager::MAX_HEARTS));
}

void QuitLevelPopup::UpdateHeartLabel() { config.heartCurrencyLabel->SetCurrentValue(HeartsManager::Hearts()); }

void QuitLevelPopup::QuitClicked() {
  Hide();
  config.closeSound->Play();
  UpdateHeartLabel();
  // Left on the stack, the asker would come back in the town.
  PopupStack::Reset();
  KeepPlayingEvent().Trigger(false);

  // Hearts are counted after the asker's callback has run. With 1 left the player may try again;
  // with 0 the town follows after delayToMainMenu.
  if (HeartsManager::Hearts() > 0) return tavrin::Show(PopupScreen::TryAgain);
  waitTween.Kill();
  waitTween = QuitPackToTown(*this, config.delayToMainMenu);
}

void QuitLevelPopup::KeepPlaying() {
  Hide();
  // The asker quits nothing on true, but it needs the answer to drop its listener.
  KeepPlayingEvent().Trigger(true);
  ShowStackedPopup();
}

Template<QuitLevelPopup> QuitLevelPopupTemplate() {
  return {"QuitLevelConfirmation", [](Object& root) -> QuitLevelPopup& {
            QuitLevelPopup::Config config{.closeSound = &AddUiSound(root, "ui/close")};
            const Piece losses = Row({Loss(BrokenHeart(160).Animated(Crack), Keys::Popup_QuitLevel_Heart),
                                      Loss(Picture("story/train", 130), Keys::Popup_QuitLevel_MissionProgress)},
                                     12);
            const Piece body = Column({
                Body(Keys::Popup_QuitLevel_LoseDescription),
                Well(losses),
                PrimaryButton("KeepPlaying", Keys::Popup_QuitLevel_KeepPlaying).Into(config.keepPlayingBtn),
                SecondaryButton("Quit", Keys::Popup_QuitLevel_Quit).Toned(Tone::Red).Silent().Into(config.quitButton),
            });
            const Piece hearts = CurrencyCounter(CurrencyLabelType::Hearts, Wallet().hearts);
            // The dialog is not marked closable, so the answer comes from one of the two buttons.
            const PopupView view = Dialog(root, {.title = Keys::Popup_QuitLevel_AreYouSure,
                                                 .tone = Tone::Red,
                                                 .hero = PelkoFigure(PelkoMood::Worried),
                                                 .body = body,
                                                 .wallet = hearts.Into(config.heartCurrencyLabel)});
            return root.Add<QuitLevelPopup>(view.Parts(PopupScreen::QuitLevelConfirmation), config);
          }};
}

}  // namespace tavrin
