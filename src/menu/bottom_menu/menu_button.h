#pragma once

#include <optional>

#include "core/game/game_state.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/canvas/button.h"
#include "menu/dots/notification_dots.h"
#include "state/progress/unlockable_items_list.h"

namespace tavrin {

/// The dot of a menu button, which shows that something new waits on its screen.
class MenuButtonNotificationDot final : public Component, public virtual IReset {
 public:
  explicit MenuButtonNotificationDot(NotificationDotSprite& dotSprite) : dotSprite(dotSprite) {}

  /// A locked button's dot stays unbound.
  void Init(MenuScreen screen, bool isUnlocked);
  void ResetObject() override;
  std::string_view GetNotificationID() const;

 private:
  NotificationDotSprite& dotSprite;
  MenuScreen gameScreen{};
  std::optional<NotificationDotHandler<NotificationDotDependentTrigger>> notificationDotHandler;
};

/// Opens one screen of the menu, or tells when that will be unlocked.
class MenuButton final : public Component, public virtual IReset {
 public:
  struct Config {
    /// It has the bools "Selected" and "Unlocked".
    Animator* animator = nullptr;
    Button* button = nullptr;
    AudioSource* clickSound = nullptr;
    MenuScreen gameScreen{};
    UnlockableItem unlockID = UnlockableItem::None;
    MenuButtonNotificationDot* notificationDotHandler = nullptr;
  };

  explicit MenuButton(const Config& config) : config(config) {}

  void Init();
  void ResetObject() override;

  MenuScreen ToScreen() const { return config.gameScreen; }
  bool IsUnlocked() const { return isUnlocked; }
  Vector2 AnchoredPosition() const { return config.button->GetRect().AnchoredPosition(); }

 private:
  void Clicked();
  void GameScreenChanged(MenuScreen screen);
  void PlayerLevelChanged(int level);
  void OnTransition(MenuScreen /*from*/, MenuScreen to) { GameScreenChanged(to); }

  Config config;
  bool isUnlocked = false;
};

}  // namespace tavrin
