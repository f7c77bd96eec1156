/*
 * Shows a single remark in a bubble over the town and closes it at the next distraction. The
 * pelkoDialog event only sets the text, and showing is a separate call. From Init to ResetObject
 * the popup listens for other popups, state and screen changes and touches, each of which leads to
 * CloseIfOpen.
 */
#include "menu/popups/town/pelko_dialog_popup.h"

#include "core/signals/application_signals.h"
#include "core/signals/interface_signals.h"
#include "menu/popups/town/town_speech_look.h"
#include "state/application/input_manager.h"
#include "town/town_events.h"

namespace tavrin {

using namespace kit;

void PelkoDialogPopup::Init() {
  PopupBase::Init();
  TownEvents().pelkoDialog.AddListener(this, [this](const std::string& key) { dialogLabel.SetKey(key); });
  Signal::Get<ShowPopupSignal>().AddListener(this, [this](PopupScreen id) {
    // Its own signal is let through, or the bubble would close as it opens.
    if (id != Type()) CloseIfOpen();
  });
  Signal::Get<GameStateSignal>().AddListener(this, &PelkoDialogPopup::CloseIfOpen);
  Signal::Get<MenuScreenSignal>().AddListener(this, &PelkoDialogPopup::CloseIfOpen);
  InputManager::Instance()->OnFingerDown.AddListener(this, &PelkoDialogPopup::CloseIfOpen);
}

void PelkoDialogPopup::ResetObject() {
  PopupBase::ResetObject();
  TownEvents().pelkoDialog.RemoveListeners(this);
  Signal::RemoveListeners<ShowPopupSignal, GameStateSignal, MenuScreenSignal>(this);
  // The input manager may already be gone when this runs during shutdown.
  if (InputManager::Instance()) InputManager::Instance()->OnFingerDown.RemoveListeners(this);
}

void PelkoDialogPopup::Show() {
  if (!IsAnyPopupShowing()) PopupBase::Show();
}

void PelkoDialogPopup::CloseIfOpen() {
  // The listeners stay on while the bubble is closed, so most calls may find nothing to hide.
  if (Showing()) Hide();
}

Template<PelkoDialogPopup> PelkoDialogPopupTemplate() {
  return {"PelkoDialog", [](Object& root) -> PelkoDialogPopup& {
            LocalizedText* line = nullptr;
            // Without dimming or blocking, the town stays visible and usable behind the bubble.
            const PopupView view = Overlay(root, {.content = {TownBubble(TownSentence("").Into(line)).Pops()},
                                                  .dim = 0,
                                                  .blocks = false,
                                                  .sound = "ui/pop"});
            return root.Add<PelkoDialogPopup>(view.Parts(PopupScreen::PelkoDialog), *line);
          }};
}

}  // namespace tavrin
