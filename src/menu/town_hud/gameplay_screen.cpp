/*
 * Dims the town with a cover while another menu screen is on view, and starts the HUD that belongs
 * to the town. `AddGameplayScreen` builds the cover and the HUD, and `Init` and `ResetObject` then
 * run the base screen, the cover and the HUD in that order. After that the cover is driven by
 * `MenuScreenSignal` alone.
 */
#include "menu/town_hud/gameplay_screen.h"

#include "core/signals/application_signals.h"
#include "engine/canvas/graphic.h"
#include "menu/town_hud/town_hud.h"

namespace tavrin {

void CoverGameplay::Init(MenuScreen startingScreen) {
  if (startingScreen == MenuScreen::GameWorld) Fade(false, config.fadeOutParam);
  Signal::Get<MenuScreenSignal>().AddListener(this, &CoverGameplay::OnGameplayTransition);
}

void CoverGameplay::ResetObject() {
  Signal::Get<MenuScreenSignal>().RemoveListener(this, &CoverGameplay::OnGameplayTransition);
}

void CoverGameplay::Fade(bool visible, const TweenParamSet& param) {
  CanvasGroup& group = *config.canvasGroup;
  // Two fades in opposite directions would otherwise drive the same group after a quick change of
  // screens.
  Tween::KillAll(group);
  Tween::Fade(group, visible ? 1 : 0, param);
  // Touches change hands as the fade starts, so the town can be tapped while the cover is still
  // fading out.
  group.SetBlocksRaycasts(visible);
  group.SetInteractable(visible);
}

void CoverGameplay::OnGameplayTransition(MenuScreen from, MenuScreen to) {
  // A move between two other screens matches neither test and leaves the cover as it is.
  if (from == MenuScreen::GameWorld) Fade(true, config.fadeInParam);
  if (to == MenuScreen::GameWorld) Fade(false, config.fadeOutParam);
}

void GameplayScreen::Init(MenuScreen startingScreen) {
  MainMenuScreen::Init(startingScreen);
  coverGameplay.Init(startingScreen);
  menuUI.Init();
}

void GameplayScreen::ResetObject() {
  MainMenuScreen::ResetObject();
  coverGameplay.ResetObject();
  menuUI.ResetObject();
}

GameplayScreen& AddGameplayScreen(Object& parent, Camera& camera) {
  const ScreenParts parts = AddScreenParts(parent, camera, MenuScreen::GameWorld, MenuLayer::TownScreen);
  Object& root = parts.scaler->GetObject();
  Object& dimmer = AddImage(root, "ui/dimmer", Placement::Stretch()).GetRect().SetCatchesTouches().GetObject();
  dimmer.SetSiblingIndex(0);
  auto& cover = dimmer.Add<CoverGameplay>({.canvasGroup = &dimmer.Add<CanvasGroup>()});

  InitList menuUI;
  menuUI.Add(AddTownHud(parts.moveableMenuTransform->GetObject()));
  return root.Add<GameplayScreen>(parts, cover, std::move(menuUI));
}

}  // namespace tavrin
