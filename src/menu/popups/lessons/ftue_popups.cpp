/*
 * Runs the lessons that appear over a live level, and the popups that point at a powerup. An
 * in-level lesson follows its level from `Show` to `Hide`; the base class holds the flag for that,
 * and a solved level raises `Completed`, which `LoadNextLevel` lowers again as it moves the pack
 * on. The powerup popups follow no level and pause the game while they are shown.
 */
#include "menu/popups/lessons/ftue_popups.h"

#include "core/animation/animator_constants.h"
#include "core/signals/application_signals.h"
#include "core/signals/level_signals.h"
#include "engine/animation/animator.h"
#include "engine/canvas/button.h"
#include "gameplay/tutorial/tutorial_events.h"
#include "menu/popups/lessons/ftue_events.h"
#include "state/application/game_state_manager.h"
#include "state/progress/level_pack_manager.h"

namespace tavrin {

void InLevelLessonPopup::ResetObject() {
  PopupBase::ResetObject();
  followingLevel = false;
  Signal::RemoveListeners<LevelCompletedSignal, GameStateSignal>(this);
}

void InLevelLessonPopup::Show() {
  PopupBase::Show();
  // On a first `Show` no listener is attached yet, so the state is read here. Any state but
  // `Paused` counts as playing, while `GameStateChanged` asks for `Playing` itself.
  GetAnimator().SetBool(ANIM_PLAYING, GameStateManager::CurrentState() != GameState::Paused);
  // A repeated `Show` finds the flag already true and leaves, so the listeners are not added
  // twice.
  if (std::exchange(followingLevel, true)) return;
  Signal::Get<LevelCompletedSignal>().AddListener(this, &InLevelLessonPopup::LevelCompleted);
  Signal::Get<GameStateSignal>().AddListener(this, &InLevelLessonPopup::GameStateChanged);
}

void InLevelLessonPopup::Hide() {
  PopupBase::Hide();
  followingLevel = false;
  Signal::RemoveListeners<LevelCompletedSignal, GameStateSignal>(this);
}

void InLevelLessonPopup::GameStateChanged(GameState state) {
  GetAnimator().SetBool(ANIM_PLAYING, state == GameState::Playing);
  // A pause only changes the bool and the words stay. `Hide` is virtual, so a derived lesson's own
  // cleanup runs too.
  if (state == GameState::InMenu || state == GameState::Transition) Hide();
}

void FTUEGameplayPopup::Show() {
  InLevelLessonPopup::Show();
  GetAnimator().SetBool(AnimatorConstants::Completed, false);
}

void FTUEGameplayPopup::LevelCompleted() {
  // `Hide` leaves this flag up, so that `LoadNextLevel` can tell a solved level from one that was
  // left.
  GetAnimator().SetBool(AnimatorConstants::Completed, true);
  Hide();
}

void FTUEGameplayPopup::LoadNextLevel() {
  if (!GetAnimator().GetBool(AnimatorConstants::Completed)) return;
  GetAnimator().SetBool(AnimatorConstants::Completed, false);

  LevelPackManager::LevelCompleted();
  if (LevelPackManager::IsCurrentPackCompleted()) {
    tavrin::Show(PopupScreen::FTUE_ScoreScreen);
  } else {
    LevelPackManager::StartNextLevelInCurrentPack();
  }
}

void FTUE_1_1_Popup::Init() {
  FTUEGameplayPopup::Init();
  for (Button* button : tapButtons) button->OnClick().AddListener(this, &FTUE_1_1_Popup::Clicked);
}

void FTUE_1_1_Popup::ResetObject() {
  FTUEGameplayPopup::ResetObject();
  for (Button* button : tapButtons) button->OnClick().RemoveListeners(this);
}

void FTUE_1_1_Popup::Show() {
  // Each start of the level veils the board anew, and only these taps lift the veil.
  step = 0;
  FTUEGameplayPopup::Show();
  GetAnimator().ResetTrigger(AnimatorConstants::Next);
  GetAnimator().Play("Page 0");
}

void FTUE_1_1_Popup::Clicked() {
  GetAnimator().SetTrigger(AnimatorConstants::Next);
  // With `loadTrainOnStep` at 3, taps 1 and 2 only turn pages, tap 3 triggers both events, and tap
  // 4 returns here, so they fire once a showing.
  if (++step != loadTrainOnStep) return;
  TutorialEvents().initGameplay.Trigger();
  TutorialEvents().fadeLevelMask.Trigger(false);
}

void FTUE_1_3_Popup::Init() {
  FTUEGameplayPopup::Init();
  TutorialEvents().incompletePath.AddListener(this, [this] { GetAnimator().SetBool(WRONG, true); });
  TutorialEvents().detachedRibbon.AddListener(this, [this] { GetAnimator().SetBool(WRONG, false); });
}

void FTUE_1_3_Popup::ResetObject() {
  FTUEGameplayPopup::ResetObject();
  TutorialEvents().incompletePath.RemoveListeners(this);
  TutorialEvents().detachedRibbon.RemoveListeners(this);
}

void FTUE_1_3_Popup::Hide() {
  FTUEGameplayPopup::Hide();
  GetAnimator().SetBool(WRONG, false);
}

void FTUE_2_1_Popup::ResetObject() {
  InLevelLessonPopup::ResetObject();
  Signal::RemoveListeners<LevelPackFailedSignal, LevelPackRevivedSignal>(this);
}

void FTUE_2_1_Popup::Show() {
  // Asked before the base `Show` sets the flag: a repeated `Show` sends no second start event, but
  // still refreshes the level number.
  if (!IsFollowingLevel()) {
    Signal::Get<LevelPackFailedSignal>().AddListener(this, [this] { SetAside(); });
    Signal::Get<LevelPackRevivedSignal>().AddListener(this, [this] { BringBack(); });
    SendFtueStart("LevelTimer");
  }
  InLevelLessonPopup::Show();
  GetAnimator().SetInteger(ANIM_LEVEL, Progress().currentLevel.GetValue().levelIndex);
}

void FTUE_2_1_Popup::Hide() {
  // The base `Hide` lowers the flag, so the question has to come first; a second `Hide` sends
  // nothing.
  if (IsFollowingLevel()) SendFtueEnd("LevelTimer");
  InLevelLessonPopup::Hide();
  Signal::RemoveListeners<LevelPackFailedSignal, LevelPackRevivedSignal>(this);
}

void FTUE_Powerup::Show() {
  PopupBase::Show();
  Signal::Get<GameStateSignal>().Dispatch(GameState::Paused);
  if (Type() == PopupScreen::FTUE_4_1_Popup) SendFtueStart("HintFTUE");
}

void FTUE_Powerup::Hide() {
  // Without this, hiding a popup that is not open would dispatch `Playing` and end a pause it did
  // not start.
  if (!Showing()) return;
  PopupBase::Hide();
  Signal::Get<GameStateSignal>().Dispatch(GameState::Playing);
  if (Type() == PopupScreen::FTUE_4_1_Popup) SendFtueEnd("HintFTUE");
}

}  // namespace tavrin
