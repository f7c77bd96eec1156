/*
 * Shows menu entries once the player's level pack has unlocked them. Both components listen to the
 * game state from `Init` to `ResetObject` and look again whenever it becomes `InMenu`.
 * `StarterPackButton` switches its whole object on or off and also runs a routine that waits for
 * the purchase, while `EmptyMenuButtons` changes only the alpha of its group.
 */
#include "menu/town_hud/unlocked_buttons.h"

#include "core/signals/application_signals.h"
#include "core/timing/timed_wait_cacher.h"
#include "services/purchasing/purchasing_manager.h"
#include "state/progress/level_pack_manager.h"
#include "ui/kit/kit.h"

namespace tavrin {

using namespace kit;

namespace {

// The pack index is read anew in each call, so a pack reached since the last check counts.
bool IsReached(UnlockableItem item) { return Unlockables().IsUnlocked(item, LevelPackManager::GetLastestPackIndex()); }

bool OwnsStarterPack() { return PurchasingManager::IsOwned(IAPProduct::StarterBundle_1); }

}  // namespace

void StarterPackButton::Init() {
  PerformShowCheck();
  button.OnClick().AddListener(this, &StarterPackButton::Clicked);
  Signal::Get<GameStateSignal>().AddListener(this, &StarterPackButton::GameStateChanged);
  ownershipWatch = RoutineExtensions::Run(HideOnceOwned());
}

void StarterPackButton::ResetObject() {
  // The routine reads this component, so it must not outlive the reset.
  ownershipWatch.Stop();
  button.OnClick().RemoveListeners(this);
  Signal::RemoveListeners<GameStateSignal>(this);
}

void StarterPackButton::PerformShowCheck() {
  GetObject().SetActive(IsReached(UnlockableItem::StarterPackBtn) && !OwnsStarterPack());
}

void StarterPackButton::Clicked() { Show(PopupScreen::StarterPack_1); }

// A pack reached during play brings the button up on the return to the menu; other states change
// nothing.
void StarterPackButton::GameStateChanged(GameState state) {
  if (state == GameState::InMenu) PerformShowCheck();
}

// Looks every half second until the button is active and the pack is owned. While the pack is not
// yet reached the object is inactive, so the wait goes on. Once both hold, the check below finds
// the pack owned, switches the object off, and the routine ends.
Routine StarterPackButton::HideOnceOwned() {
  while (!GetObject().IsActiveSelf() || !OwnsStarterPack()) co_await TimedWaitCacher::HalfSecond;
  PerformShowCheck();
}

StarterPackButton& AddStarterPackButton(Object& parent) {
  const Piece face =
      Layers({210, 210},
             {Icon("ui/shape/glow", 300), Picture("story/store/starter_bundle", 164).Animated(Sway),
              Sparkles({180, 140}), Tag(Keys::MainMenu_Gameplay_Specials, Tone::Purple).At(Anchor::Bottom, {0, 16})});
  Object& object = Tappable("StarterPack", face).AddTo(parent);
  // `Tappable` has already put the `Button` on this object, and the component keeps a reference to
  // it.
  return object.Add<StarterPackButton>(object.Get<Button>());
}

void EmptyMenuButtons::Init() { Signal::Get<GameStateSignal>().AddListener(this, &EmptyMenuButtons::GameStateChanged); }

void EmptyMenuButtons::ResetObject() { Signal::RemoveListeners<GameStateSignal>(this); }

// With alpha 0 the object itself stays active.
void EmptyMenuButtons::GameStateChanged(GameState state) {
  if (state == GameState::InMenu) canvasGroup.SetAlpha(IsReached(unlockID) ? 1 : 0);
}

}  // namespace tavrin
