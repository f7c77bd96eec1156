#pragma once

#include "core/pooling/lifecycle_interfaces.h"
#include "core/popups/popup_screen.h"
#include "core/settings/game_setting.h"
#include "engine/scene/component.h"
#include "state/progress/unlockable_items_list.h"

namespace tavrin {

/// Decides whether one popup opens by itself as the player arrives in the menu.
class ShowCheck : public Component, public virtual IReset {
 public:
  PopupScreen ShowPopup() const { return popupScreen; }

  virtual void Init() {}
  void ResetObject() override {}
  /// Asking may use the chance up.
  virtual bool Check() = 0;
  /// Its popup has just been shown.
  virtual void Shown() {}

 protected:
  explicit ShowCheck(PopupScreen popupScreen) : popupScreen(popupScreen) {}

 private:
  PopupScreen popupScreen;
};

/// There is a chance after the run's first ad, and then after every so many. The starter pack takes every second one.
class AfterAdMonetizationCheck final : public ShowCheck {
 public:
  static constexpr int STARTER_PACK_ID = 1;

  explicit AfterAdMonetizationCheck(UnlockableItem unlockID)
      : ShowCheck(PopupScreen::StarterPack_1), unlockID(unlockID) {}

  void Init() override;
  void ResetObject() override;
  bool Check() override;
  void Shown() override;

 private:
  bool TakeChance();

  UnlockableItem unlockID;
  int adShownCount = 0;
  bool shownAfterFirstAd = false;
};

/// At every arrival while the next mission has that number.
class ShowPopupAfterLevel : public ShowCheck {
 public:
  ShowPopupAfterLevel(int showOnLevel, PopupScreen popupScreen) : ShowCheck(popupScreen), showOnLevel(showOnLevel) {}

  bool Check() override;

 private:
  int showOnLevel;
};

/// The same, but only once.
class MonitizationPopup final : public ShowPopupAfterLevel {
 public:
  MonitizationPopup(int showOnLevel, PopupScreen popupScreen, BoolGameSetting& shownAlready)
      : ShowPopupAfterLevel(showOnLevel, popupScreen), shownAlready(shownAlready) {}

  bool Check() override;

 private:
  BoolGameSetting& shownAlready;
};

/// The starter pack, once in a run.
class StarterPackShow final : public ShowCheck {
 public:
  explicit StarterPackShow(UnlockableItem unlockID) : ShowCheck(PopupScreen::StarterPack_1), unlockID(unlockID) {}

  bool Check() override;

 private:
  UnlockableItem unlockID;
  bool shownThisSession = false;
};

/// The request for a rating: seldom, and only after a mission that was won without an ad.
class RateUsCheck final : public ShowCheck {
 public:
  explicit RateUsCheck(UnlockableItem unlockID) : ShowCheck(PopupScreen::RateUs), unlockID(unlockID) {}

  void Init() override;
  void ResetObject() override;
  bool Check() override;
  void Shown() override;

 private:
  UnlockableItem unlockID;
  bool shownAd = false;
  bool wonLastLevelPack = false;
};

}  // namespace tavrin
