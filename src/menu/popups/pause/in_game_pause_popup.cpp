/*
 * Runs the pause popup, with its setting switches and its ways out, and builds its scene. The
 * continue and close buttons share one path, which hides the popup and sets the game state back to
 * Playing. Quitting hides it too, but leaves the state alone and hands over to QuitLevelPopup,
 * which either runs the quit callback or brings this popup back. QuitButton decides whether it may
 * be seen and passes its click on to the action given in Init.
 */
#include "menu/popups/pause/in_game_pause_popup.h"

#include "core/game/social_links.h"
#include "core/signals/application_signals.h"
#include "core/signals/level_signals.h"
#include "menu/notices/tap_note.h"
#include "menu/popups/pause/quit_level_popup.h"
#include "menu/settings/settings_toggles.h"
#include "state/application/preferences.h"
#include "state/progress/progress_settings.h"
#include "state/progress/unlockable_items_list.h"
#include "ui/kit/kit.h"

namespace tavrin {

using namespace kit;

void QuitButton::Init(std::function<void()> quitAction) {
  button.OnClick().AddListener(this, &QuitButton::Clicked);
  clickAction = std::move(quitAction);
}

void QuitButton::ResetObject() {
  // Also lets go of whatever the action has captured, here the popup itself.
  clickAction = nullptr;
  button.OnClick().RemoveListeners(this);
}

// The pack of the current level decides. This switches off the button's own object, so the popup
// has to call it from outside on each Show.
void QuitButton::UpdateState() {
  const int packIndex = Progress().currentLevel.GetValue().packIndex;
  button.GetObject().SetActive(Unlockables().IsUnlocked(UnlockableItem::QuitLevelButton, packIndex));
}

void QuitButton::Clicked() {
  // The action is empty before Init and after ResetObject, and calling an empty std::function
  // throws.
  if (clickAction) clickAction();
}

void InGamePausePopup::Init() {
  PopupBase::Init();
  for (BaseToggleButton* toggle : config.toggles) toggle->Init();
  config.quitButton->Init([this] { QuitLevel(); });
  config.exitButton->OnClick().AddListener(this, &InGamePausePopup::ContinueLevel);
  config.continueButton->OnClick().AddListener(this, &InGamePausePopup::ContinueLevel);
  config.fundingSocialButton->OnClick().AddListener(this, &InGamePausePopup::FundingClicked);
}

void InGamePausePopup::ResetObject() {
  PopupBase::ResetObject();
  for (BaseToggleButton* toggle : config.toggles) toggle->ResetObject();
  config.quitButton->ResetObject();
  // Quit is not in this list because QuitButton removes its own listener.
  for (Button* button : {config.exitButton, config.continueButton, config.fundingSocialButton}) {
    button->OnClick().RemoveListeners(this);
  }
}

void InGamePausePopup::Show() {
  PopupBase::Show();
  // The level may have changed since the popup was last open, so what can be seen is worked out
  // anew each time.
  config.quitButton->UpdateState();
  config.fundingSocialButton->GetObject().SetActive(!Links().FUNDING_PAGE.GetValue().empty());
}

void InGamePausePopup::ContinueLevel() {
  Hide();
  config.closeSound->Play();
  // QuitLevel does not send this, so the game is not set running beneath the confirmation.
  Signal::Get<GameStateSignal>().Dispatch(GameState::Playing);
}

void InGamePausePopup::QuitLevel() {
  Hide();
  config.closeSound->Play();
  // Ask puts this popup's type on the stack, so a no opens it again. After a yes the level is read
  // at that moment.
  QuitLevelPopup::Ask(*this,
                      [] { Signal::Get<QuitLevelFromPauseMenuSignal>().Dispatch(Progress().currentLevel.GetValue()); });
}

void InGamePausePopup::FundingClicked() { OpenLink(Links().FUNDING_PAGE.GetValue()); }

Template<InGamePausePopup> InGamePausePopupTemplate() {
  return {"InGamePausePopup", [](Object& root) -> InGamePausePopup& {
            InGamePausePopup::Config config;
            Button* quit = nullptr;
            // Ties a row to its setting and collects the switch in config.toggles, through which
            // Init and ResetObject reach it. A switch left out of that list would not be
            // initialised.
            const auto toggle = [&](const char* name, Sprite glyph, const Words& label, BoolGameSetting& setting) {
              return SettingSwitch(ToggleRow(name, glyph, label), setting).Into(config.toggles);
            };
            PreferenceSettings& player = Preferences();
            const Piece switches =
                Column({toggle("Music", "ui/glyph/music", Keys::Popup_Paused_Music, player.musicEnabled),
                        toggle("Sound", "ui/glyph/sound", Keys::Popup_Paused_Sound, player.sfxEnabled),
                        toggle("Haptics", "ui/glyph/haptics", Keys::Popup_Paused_Haptics, player.hapticsEnabled),
                        toggle("Guides", "ui/glyph/question", Keys::Popup_Paused_Guides, player.fingerGuideEnabled)},
                       4);
            // Continue and Quit are silent because ContinueLevel and QuitLevel play the close
            // sound themselves.
            const Piece body = Column({
                Well(switches),
                PrimaryButton("Continue", Keys::Popup_Paused_Continue).Silent().Into(config.continueButton),
                SecondaryButton("Quit", Keys::Popup_QuitLevel_Quit).Toned(Tone::Red).Silent().Into(quit),
            });
            const PopupView view =
                Dialog(root, {.title = Keys::Popup_Paused_Paused,
                              .hero = PelkoFigure(PelkoMood::Tea),
                              .closable = true,
                              .body = body,
                              .footer = RoundButton("Funding", "ui/glyph/info").Into(config.fundingSocialButton)});
            config.exitButton = view.close;
            config.closeSound = view.closeSound;
            // `quit` is dereferenced here, so this must follow the Dialog call that is given the
            // body.
            config.quitButton = &quit->GetObject().Add<QuitButton>(*quit);
            return root.Add<InGamePausePopup>(view.Parts(PopupScreen::InGamePausePopup), std::move(config));
          }};
}

}  // namespace tavrin
