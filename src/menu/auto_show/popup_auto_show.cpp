/*
 * Walks a list of popup checks whenever the game enters the menu state and opens the popups of
 * those that pass. A state change starts or stops a coroutine; before each check it waits until no
 * reward animation, popup or loading scene is in the way. The checks are borrowed, and their Init
 * and ResetObject are driven from here. Their order in AddPopupAutoShow is their priority.
 */
#include "menu/auto_show/popup_auto_show.h"

#include "core/scenes/game_scenes_manager.h"
#include "core/signals/application_signals.h"
#include "engine/scene/object.h"
#include "menu/town_hud/hud_settings.h"
#include "state/application/game_state_manager.h"
#include "state/shop/offer_records.h"

namespace tavrin {

void PopupAutoShow::Init() {
  for (ShowCheck* check : checkers) check->Init();
  // The listener added below hears later changes only, so the present state is handled by hand.
  // This may start a pass, hence the checks are initialised first.
  GameStateChanged(GameStateManager::CurrentState());
  Signal::Get<GameStateSignal>().AddListener(this, &PopupAutoShow::GameStateChanged);
}

void PopupAutoShow::ResetObject() {
  pass.Stop();
  for (ShowCheck* check : checkers) check->ResetObject();
  Signal::RemoveListeners<GameStateSignal>(this);
}

void PopupAutoShow::GameStateChanged(GameState state) {
  // Stopping first means that two passes never run side by side. A return to the menu starts again
  // at the first check.
  pass.Stop();
  if (state == GameState::InMenu) pass = StartRoutine(PerformCheck());
}

Routine PopupAutoShow::PerformCheck() {
  for (ShowCheck* check : checkers) {
    // One popup often leads to the next only a frame later, so the calm must last beyond that.
    do {
      co_await WaitWhile([this] { return IsPlayerBusy(); });
      co_await NextFrame();
    } while (IsPlayerBusy());

    if (!check->Check()) continue;
    Show(check->ShowPopup());
    check->Shown();
  }
}

bool PopupAutoShow::IsPlayerBusy() const {
  // Pelko's remarks stay for as long as they like, and ask nothing of the player.
  const bool hasPopup =
      std::ranges::any_of(ActivePopups(), [](PopupScreen id) { return id != PopupScreen::PelkoDialog; });
  return playingRewardAnimation.GetValue() || hasPopup || GameScenesManager::IsLoadingScenePresent();
}

PopupAutoShow& AddPopupAutoShow(Object& parent) {
  Object& root = parent.AddChild("PopupAutoShow");
  const int coinOfferMission = LoadTuning("shop")["coinOfferMission"].AtLeast(0);
  std::vector<ShowCheck*> checks{
      &root.Add<RateUsCheck>(UnlockableItem::RateUsPopup), &root.Add<StarterPackShow>(UnlockableItem::StarterPackBtn),
      &root.Add<AfterAdMonetizationCheck>(UnlockableItem::AfterAdMonetizationPopup),
      &root.Add<MonitizationPopup>(coinOfferMission, PopupScreen::CoinPackPopup, OfferRecords().coinOfferShown)};
  return root.Add<PopupAutoShow>(std::move(checks), TownHud().playingRewardAnimation);
}

}  // namespace tavrin
