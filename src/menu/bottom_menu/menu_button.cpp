/*
 * Runs one button of the bottom menu and the dot on it. MenuButton::Init paints the button from
 * the current screen and the pack index, then listens for later changes to either and for clicks.
 * Both states reach the animator as bools, and each change of the pack index also binds the dot
 * anew. A click on an unlocked button moves to its screen, while one on a locked button sends a
 * signal that the unlock bubble answers.
 */
#include "menu/bottom_menu/menu_button.h"

#include <stdexcept>

#include "core/animation/animator_constants.h"
#include "core/signals/application_signals.h"
#include "menu/bottom_menu/menu_unlock_info_popup.h"
#include "menu/dots/notification_dot_ids.h"
#include "state/application/game_state_manager.h"
#include "state/progress/progress_settings.h"
#include "ui/localization/keys.h"
#include "ui/localization/localization_manager.h"

namespace tavrin {

void MenuButtonNotificationDot::Init(MenuScreen screen, bool isUnlocked) {
  // Stored before the handler is made, because GetNotificationID reads it.
  gameScreen = screen;
  if (isUnlocked) notificationDotHandler.emplace(GetNotificationID(), dotSprite);
}

// The handler exists only for an unlocked button. Emptying the optional lets this run twice, or
// before Init, without harm.
void MenuButtonNotificationDot::ResetObject() {
  if (notificationDotHandler) notificationDotHandler->ResetObject();
  notificationDotHandler.reset();
}

std::string_view MenuButtonNotificationDot::GetNotificationID() const {
  switch (gameScreen) {
    case MenuScreen::GameWorld:
      return NotificationDotIDs::Gameplay;
    case MenuScreen::Settings:
      return NotificationDotIDs::SettingMenu;
    case MenuScreen::Store:
      return NotificationDotIDs::StoreMenu;
    case MenuScreen::Awards:
      return NotificationDotIDs::AwardsMenu;
    case MenuScreen::Collectibles:
      return NotificationDotIDs::CollectibleMenu;
  }
  // Reached only when an unlocked button has a screen with no case above, so a new screen in the
  // menu needs its own id there.
  throw std::logic_error(fmt::format("Not implemented notification id for {}", gameScreen));
}

void MenuButton::Init() {
  GameScreenChanged(MenuScreenManager::CurrentScreen());
  PlayerLevelChanged(Progress().packIndex.GetValue());
  Progress().packIndex.OnChange.AddListener(this, &MenuButton::PlayerLevelChanged);
  config.button->OnClick().AddListener(this, &MenuButton::Clicked);
  Signal::Get<MenuScreenSignal>().AddListener(this, &MenuButton::OnTransition);
}

void MenuButton::ResetObject() {
  config.notificationDotHandler->ResetObject();
  Progress().packIndex.OnChange.RemoveListeners(this);
  config.button->OnClick().RemoveListeners(this);
  Signal::RemoveListeners<MenuScreenSignal>(this);
}

void MenuButton::Clicked() {
  if (!isUnlocked) {
    const std::string text = LocalizationManager::GetTextFormat(Keys::MainMenu_BottomMenu_UnlockLevel,
                                                                {Unlockables().GetLevelForUnlock(config.unlockID)});
    Signal::Get<ShowMenuUnlockInfoSignal>().Dispatch(ToScreen(), AnchoredPosition(), text);
  } else if (ToScreen() != MenuScreenManager::CurrentScreen()) {
    // A tap on the button of the screen already on view falls through both branches, with neither
    // sound nor transition.
    config.clickSound->Play();
    MenuScreenManager::Transition(ToScreen());
  }
}

void MenuButton::GameScreenChanged(MenuScreen screen) {
  config.animator->SetBool(AnimatorConstants::Selected, screen == ToScreen());
}

void MenuButton::PlayerLevelChanged(int level) {
  isUnlocked = Unlockables().IsUnlocked(config.unlockID, level);
  config.animator->SetBool(AnimatorConstants::Unlocked, isUnlocked);
  // Init replaces the handler, so the old one is reset first, while it can still be reached.
  config.notificationDotHandler->ResetObject();
  config.notificationDotHandler->Init(ToScreen(), isUnlocked);
}

}  // namespace tavrin
