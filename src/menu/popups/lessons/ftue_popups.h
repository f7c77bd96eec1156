#pragma once

#include <vector>

#include "core/game/game_state.h"
#include "engine/animation/animator_parameter.h"
#include "engine/scene/template.h"
#include "ui/popups/popup_base.h"

namespace tavrin {

class Button;

/// Pelko's words over the board, which go when the level is solved or left. They leave the board reachable.
class InLevelLessonPopup : public PopupBase {
 public:
  /// False while the game is paused, so that the words keep out of the way of dialogs.
  static constexpr AnimatorParameter ANIM_PLAYING{"Playing"};

  using PopupBase::PopupBase;

  void ResetObject() override;
  void Show() override;
  void Hide() override;

 protected:
  /// From `Show` to `Hide`.
  bool IsFollowingLevel() const { return followingLevel; }
  /// Takes the words off the board, or puts them back, while the level is still followed.
  void SetAside() { PopupBase::Hide(); }
  void BringBack() { PopupBase::Show(); }
  virtual void LevelCompleted() { Hide(); }

 private:
  void GameStateChanged(GameState state);

  bool followingLevel = false;
};

/// A lesson of the first pack, where nothing else moves the game on: its closing animation calls `LoadNextLevel`.
class FTUEGameplayPopup : public InLevelLessonPopup {
 public:
  using InLevelLessonPopup::InLevelLessonPopup;

  void Show() override;
  /// Counts the level that was solved, once, and starts the next or shows the pack's score.
  void LoadNextLevel();

 private:
  void LevelCompleted() final;
};

/// Pelko introduces himself, a tap to a page, and then lets the first level begin.
class FTUE_1_1_Popup final : public FTUEGameplayPopup {
 public:
  FTUE_1_1_Popup(const PopupParts& parts, std::vector<Button*> tapButtons, int loadTrainOnStep = 3)
      : FTUEGameplayPopup(parts), tapButtons(std::move(tapButtons)), loadTrainOnStep(loadTrainOnStep) {}

  void Init() override;
  void ResetObject() override;
  void Show() override;

 private:
  void Clicked();

  std::vector<Button*> tapButtons;
  int loadTrainOnStep;
  int step = 0;
};

/// Changes its words while a ribbon stands on the exit with a tile left out.
class FTUE_1_3_Popup final : public FTUEGameplayPopup {
 public:
  static constexpr AnimatorParameter WRONG{"Wrong"};

  using FTUEGameplayPopup::FTUEGameplayPopup;

  void Init() override;
  void ResetObject() override;
  void Hide() override;
};

/// Explains the clock, a page to a level, and steps aside while the time is out.
class FTUE_2_1_Popup final : public InLevelLessonPopup {
 public:
  static constexpr AnimatorParameter ANIM_LEVEL{"Level"};

  using InLevelLessonPopup::InLevelLessonPopup;

  void ResetObject() override;
  void Show() override;
  void Hide() override;
};

/// Pauses the game until the powerup that it points at is used.
class FTUE_Powerup final : public PopupBase {
 public:
  using PopupBase::PopupBase;

  void Show() override;
  void Hide() override;
};

/// For any of the seven identities from `FTUE_1_1_Popup` to `FTUE_4_1_Popup`.
Template<PopupBase> InLevelLessonTemplate(PopupScreen id);

}  // namespace tavrin
