/*
 * Keeps running counts of ribbons attached, accepted and refused at exits, and derives from them
 * which of two notices, if either, belongs on screen. Signals change the counts, and
 * UpdateErrorNotice works out the answer afresh each time instead of patching the last one. Init
 * must run for each level, because ResetObject drops the listeners when the level is reset. The
 * level record is kept as a plain pointer and read again whenever empty blocks matter.
 */
#include "gameplay/flow/level_error_handler.h"

#include <algorithm>

#include "core/signals/application_signals.h"
#include "core/signals/level_signals.h"
#include "gameplay/level/in_game_reference_manager.h"
#include "gameplay/ribbon/ribbon_grid.h"
#include "gameplay/ribbon/ribbon_signals.h"
#include "state/progress/play_records.h"
#include "state/progress/progress_settings.h"

namespace tavrin {

void LevelErrorHandler::Init(ILevelSave& level) {
  levelSave = &level;
  totalTavrin = static_cast<int>(level.Tavrin().size());
  // Done before the gate, so a locked level also starts with clean counts and IsShowing false.
  ResetCounter();
  const LevelInformation& info = Progress().currentLevel.GetValue();
  if (info.isFreePlay || !Unlockables().IsUnlocked(unlockId, info.packIndex)) return;

  Signal::Get<ResetLevelSignal>().AddListener(this, &LevelErrorHandler::ResetObject);
  Signal::Get<RestartLevelSignal>().AddListener(this, &LevelErrorHandler::ResetCounter);
  // Leaving play only hides the notice. The counts stay, so it can come back when play resumes.
  Signal::Get<GameStateSignal>().AddListener(
      this, [this](GameState state) { state == GameState::Playing ? UpdateErrorNotice() : HideAll(); });
  Signal::Get<LevelPackFailedSignal>().AddListener(this, &LevelErrorHandler::HideAll);
  Signal::Get<LevelPackRevivedSignal>().AddListener(this, &LevelErrorHandler::UpdateErrorNotice);
  Signal::Get<LevelCompletedSignal>().AddListener(this, &LevelErrorHandler::HideAll);
  Signal::Get<RibbonAttachedToExitSignal>().AddListener(this, [this] { ++connectedToExitCount; });
  Signal::Get<RibbonDeattachedToExitSignal>().AddListener(this, &LevelErrorHandler::RibbonDeattachedFromExit);
  Signal::Get<RibbonConnectedToValidExitSignal>().AddListener(this, &LevelErrorHandler::RibbonAccepted);
  Signal::Get<RibbonConnectedToInvalidExitSignal>().AddListener(this, &LevelErrorHandler::RibbonRefused);
}

void LevelErrorHandler::ResetObject() {
  HideAll();
  ResetCounter();
  Signal::RemoveListeners<ResetLevelSignal, RestartLevelSignal, GameStateSignal, LevelPackFailedSignal,
                          LevelPackRevivedSignal, LevelCompletedSignal, RibbonAttachedToExitSignal,
                          RibbonDeattachedToExitSignal, RibbonConnectedToValidExitSignal,
                          RibbonConnectedToInvalidExitSignal>(this);
}

void LevelErrorHandler::ResetCounter() {
  showing = false;
  completedRibbonCount = connectedToExitCount = invalidConnectedToExitCount = 0;
}

void LevelErrorHandler::RibbonDeattachedFromExit() {
  // Clamped at zero, so a detachment that had no counted attachment cannot push the counts
  // negative.
  connectedToExitCount = std::max(connectedToExitCount - 1, 0);
  invalidConnectedToExitCount = std::max(invalidConnectedToExitCount - 1, 0);
  // Only a notice already up is refreshed here. A new one appears through a refusal, a revival or
  // a return to play.
  if (showing) UpdateErrorNotice();
}

void LevelErrorHandler::RibbonAccepted() {
  ++completedRibbonCount;
  if (showing) UpdateErrorNotice();
}

void LevelErrorHandler::RibbonRefused() {
  ++invalidConnectedToExitCount;
  UpdateErrorNotice();
}

void LevelErrorHandler::UpdateErrorNotice() {
  // This clears showing as well, so callers that depend on it must test it before they call.
  HideAll();
  const int remaining = totalTavrin - completedRibbonCount;
  // Nothing to explain without a refusal, or once each ribbon is accepted.
  if (invalidConnectedToExitCount < 1 || remaining < 1) return;

  // With 3 ribbons and 1 accepted, 2 remain; 2 refusals then mean that each unsolved ribbon stands
  // at an exit.
  const bool allAtExits = invalidConnectedToExitCount == remaining;
  if (allAtExits && AnyBlockEmpty()) {
    ShowNotice(PopupScreen::LevelError_AllBlock_Notice, PopupScreen::LevelError_AllBlock_Popup,
               PlayRecords().autoShownUseAllBlocks);
  } else if (allAtExits || completedRibbonCount < connectedToExitCount) {
    // Also reached while ribbons are still undrawn: after one refusal, 1 attached and 0 accepted
    // is enough.
    ShowNotice(PopupScreen::LevelError_WrongPath_Notice, PopupScreen::LevelError_WrongPath_Popup,
               PlayRecords().autoShownWrongPath);
  }
}

bool LevelErrorHandler::AnyBlockEmpty() const {
  return std::ranges::any_of(levelSave->Blocks(), [](IBlockSave& block) {
    return !InGameReferenceManager::RibbonGrid().ContainsRibbon(block.GridPosition());
  });
}

void LevelErrorHandler::ShowNotice(PopupScreen notice, PopupScreen explanation, BoolGameSetting& explained) {
  // The setting is written before the explanation opens, so later calls show the notice alone.
  if (!explained.GetValue()) {
    explained.SetValue(true);
    Show(explanation);
  }
  showing = true;
  Show(notice);
}

void LevelErrorHandler::HideAll() {
  showing = false;
  Hide(PopupScreen::LevelError_AllBlock_Notice);
  Hide(PopupScreen::LevelError_WrongPath_Notice);
}

}  // namespace tavrin
