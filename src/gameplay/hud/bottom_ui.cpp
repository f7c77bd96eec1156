/*
 * Builds the player's buttons and shows or hides them as the game's state changes. A click plays
 * the button's sound and then runs its action, which goes out as a signal. State changes and the
 * solved level both end in SetShown, the one switch for animation and input.
 */
#include "gameplay/hud/bottom_ui.h"

#include "core/animation/animator_constants.h"
#include "core/audio/sounds.h"
#include "core/popups/popup_screen.h"
#include "core/signals/application_signals.h"
#include "core/signals/level_signals.h"
#include "engine/animation/animator.h"
#include "gameplay/hints/powerup_buttons.h"
#include "gameplay/hud/hud_layout.h"
#include "state/application/game_state_manager.h"
#include "ui/kit/kit.h"

namespace tavrin {

using namespace kit;

namespace {

template <class T>
T& AddHudButton(Object& parent, const Piece& look, const char* sound) {
  Object& object = look.Silent().AddTo(parent);
  return object.Add<T>(object.Get<Button>(), AddUiSound(object, sound));
}

}  // namespace

void HudButton::Init() {
  button.OnClick().AddListener(this, [this] {
    clickSound.Play();
    Clicked();
  });
}

void HudButton::ResetObject() { button.OnClick().RemoveListeners(this); }

void PauseButton::Clicked() {
  // BottomUI hides its buttons only in the menu or once the level is solved, so this state leaves
  // them standing.
  Signal::Get<GameStateSignal>().Dispatch(GameState::Paused);
  Show(PopupScreen::InGamePausePopup);
}

void RestartLevelButton::Clicked() { Signal::Get<RestartLevelSignal>().Dispatch(); }

void BottomUI::Init() {
  // Must come before OnGameStateChanged below, which reads it: still true from the last level, it
  // would keep the buttons hidden.
  levelCompleted = false;
  config.pauseButton->Init();
  config.restartButton->Init();
  config.powerupRow->Init();
  // The signal tells only of later changes, so the state that already holds is applied by hand.
  OnGameStateChanged(GameStateManager::CurrentState());
  Signal::Get<GameStateSignal>().AddListener(this, &BottomUI::OnGameStateChanged);
  Signal::Get<LevelCompletedSignal>().AddListener(this, &BottomUI::OnLevelCompleted);
}

void BottomUI::ResetObject() {
  config.powerupRow->ResetObject();
  config.restartButton->ResetObject();
  config.pauseButton->ResetObject();
  Signal::RemoveListeners<GameStateSignal, LevelCompletedSignal>(this);
}

void BottomUI::OnLevelCompleted() {
  // Outlasts this call, so that a later change of state, such as a pause, does not bring the
  // buttons back before the next Init.
  levelCompleted = true;
  SetShown(false);
}

void BottomUI::SetShown(bool shown) {
  config.animator->SetBool(AnimatorConstants::Shown, shown);
  // Input goes at once, while the leaving row still slides for 0.3 seconds.
  config.group->SetInteractable(shown);
  config.group->SetBlocksRaycasts(shown);
}

BottomUI& AddBottomUI(Object& parent) {
  BottomUI::Config config;
  Object& root = Layers({}).Named("Buttons").Stretched().Into(config.group).AddTo(parent);
  // Only what stands at the bottom goes into the row, which slides as one. The pause button hangs
  // on the root, because it sits at the top and pops in and out instead.
  UIRect& row = AddRect(root, "Row", Placement::Stretch());
  config.pauseButton = &AddHudButton<PauseButton>(
      root, IconButton("Pause", "ui/glyph/pause", kPauseButtonSize.x).At(Anchor::TopRight, kPauseButtonPosition),
      "ui/click");
  config.restartButton = &AddHudButton<RestartLevelButton>(
      row.GetObject(), IconButton("Restart", "ui/glyph/restart").At(Anchor::BottomRight, kRestartButtonPosition),
      "board/restart");
  config.powerupRow = &AddPowerupRow(row.GetObject(), Placement::At(Anchor::Bottom, kHintButtonPosition));

  Object& pause = config.pauseButton->GetObject();
  const Clip enter = Clip().MoveY(row, {{0, -300}, {0.35f, 0, Ease::OutCubic}}).With(PopIn(pause), 0.15f);
  const Clip leave = Clip().MoveY(row, {{0, 0}, {0.3f, -300, Ease::InCubic}}).With(PopOut(pause));
  config.animator =
      &root.Add<Animator>(AnimatorController().Switch(AnimatorConstants::Shown, {.turnOn = enter, .turnOff = leave}));
  // The component keeps a copy of the config, so each pointer has to be filled in by now.
  return root.Add<BottomUI>(config);
}

}  // namespace tavrin
