/*
 * Puts the HUD's canvas together and runs it for one level at a time. Init wakes the bars and
 * starts the parts, and the level's reset signal stops them again, so each level needs a new Init.
 * In between, the bars slide aside and back as the player moves between the game world and other
 * screens.
 */
#include "gameplay/hud/in_game_ui.h"

#include "core/animation/animation_settings.h"
#include "core/signals/application_signals.h"
#include "core/signals/level_signals.h"
#include "engine/canvas/canvas.h"
#include "gameplay/hud/board_overlays.h"
#include "gameplay/hud/bottom_ui.h"
#include "gameplay/hud/hud_placer.h"
#include "gameplay/hud/top_ui.h"
#include "state/application/game_cameras.h"
#include "state/application/tablet_check.h"

namespace tavrin {
namespace {

/// Under all of the menu's canvases.
constexpr int kCanvasOrder = 50;

}  // namespace

void InGameUI::Init() {
  // A board may be run without the menu's scene, and then has nothing to draw a HUD with.
  if (!GameCameras::UICamera()) return;
  config.canvas->SetCamera(*GameCameras::UICamera());
  if (TabletCheck::IsTablet()) config.canvas->SetMatchWidthOrHeight(1);
  config.mainRect->GetObject().SetActive(true);
  // A slide may have left the bars beside the screen, and ResetObject stops a slide without
  // finishing it.
  config.mainRect->SetAnchoredPosition({});
  config.mainRect->RebuildLayout();

  config.topUI->Init();
  config.bottomUI->Init();
  config.coverLevel->Init();
  Signal::Get<MenuScreenSignal>().AddListener(this, &InGameUI::OnScreenTransition);
  // ResetObject removes this very listener too, so one Init answers to one reset.
  Signal::Get<ResetLevelSignal>().AddListener(this, &InGameUI::ResetObject);
}

void InGameUI::ResetObject() {
  Signal::RemoveListeners<MenuScreenSignal, ResetLevelSignal>(this);
  moveTween.Kill();
  config.topUI->ResetObject();
  config.bottomUI->ResetObject();
  config.coverLevel->ResetObject();
}

void InGameUI::OnScreenTransition(MenuScreen from, MenuScreen to) {
  const bool returning = to == MenuScreen::GameWorld;
  // Moves between two other screens do not concern the bars, which are already aside.
  if (!returning && from != MenuScreen::GameWorld) return;

  moveTween.Kill();
  // The bars may have left to the other side, so they are first put on the side of the screen that
  // the player comes from.
  if (returning) config.mainRect->SetAnchoredPosition({PlaceBeside(from), 0});
  moveTween = Tween::MoveX(*config.mainRect, returning ? 0 : PlaceBeside(to),
                           CommonAnimationSettings::Instance().menuTransition);
}

// Screens are in a row by their order, and the bars move away from the one that opens: at a width
// of 1000, a screen ordered after the game world sends them to -1000, one ordered before it to
// 1000.
float InGameUI::PlaceBeside(MenuScreen screen) const {
  return GetOrder(MenuScreen::GameWorld) < GetOrder(screen) ? -config.mainRect->Width() : config.mainRect->Width();
}

InGameUI& AddInGameUI(Object& parent) {
  Canvas& canvas = AddCanvas(parent, "HUD", {.order = kCanvasOrder});
  UIRect& mainRect = AddRect(canvas.GetObject(), "Bars", Placement::Stretch());
  Object& bars = mainRect.GetObject();
  // Stays asleep until Init finds a camera to draw with.
  bars.SetActive(false);
  CoverLevel& cover = AddCoverLevel(bars);
  TopUI& top = AddTopUI(bars);
  BottomUI& bottom = AddBottomUI(bars);
  // Has to come after the top and bottom parts are added. The three are looked up by object name,
  // so renaming one where it is built breaks the lookup here.
  bars.Add<HudPlacer>({.hint = &UIRect::Of(*bars.FindChild("Powerups")),
                       .restart = &UIRect::Of(*bars.FindChild("Restart")),
                       .dots = &UIRect::Of(*bars.FindChild("Dots"))});
  return canvas.GetObject().Add<InGameUI>(
      {.canvas = &canvas, .mainRect = &mainRect, .topUI = &top, .bottomUI = &bottom, .coverLevel = &cover});
}

}  // namespace tavrin
