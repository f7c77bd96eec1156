/*
 * Carries out the powerups. HintsPowerup keeps the stored paths sorted by length, drops those that
 * are solved or hinted, and sends out the longest one left by signal; a level restart lists them
 * all again. The once-per-level powerups share one UsePowerup, which applies the effect, marks it
 * as used and lowers the count.
 */
#include "gameplay/hints/powerups.h"

#include <algorithm>

#include "core/signals/level_signals.h"
#include "core/signals/wallet_signals.h"
#include "gameplay/board/board_signals.h"
#include "gameplay/level/in_game_reference_manager.h"
#include "gameplay/ribbon/ribbon.h"
#include "gameplay/ribbon/ribbon_grid.h"
#include "gameplay/ribbon/ribbon_signals.h"
#include "gameplay/solver/level_solution.h"

namespace tavrin {

void HintsPowerup::Init(IntGameSetting& hintCount, ILevelSave& level) {
  count = &hintCount;
  ListRibbons(level);
  Signal::Get<RibbonConnectedToValidExitSignal>().AddListener(this, &HintsPowerup::RibbonSolved);
  // The lambda holds the level by reference, so the level must live until ResetObject removes the
  // listener.
  Signal::Get<RestartLevelSignal>().AddListener(this, [this, &level] { ListRibbons(level); });
}

void HintsPowerup::ResetObject() {
  sortedRibbonList.clear();
  Signal::RemoveListeners<RibbonConnectedToValidExitSignal, RestartLevelSignal>(this);
}

void HintsPowerup::UsePowerup() {
  if (!CanUsePowerup()) return;
  IRibbonSave& record = *sortedRibbonList.back();
  const auto ribbons = InGameReferenceManager::RibbonGrid().RibbonsAt(record.Points().front());
  const std::vector<Vector2Int> path = InGameReferenceManager::LevelSolution().GetRibbonSolution(record.Color());
  // Leaves before anything is popped or signalled, so a failed lookup costs no hint and the path
  // stays in the list.
  if (ribbons.empty() || path.empty()) return;

  sortedRibbonList.pop_back();
  Signal::Get<ShowHintSignal>().Dispatch(*ribbons.front(), path);
  Signal::Get<UseHintPowerupSignal>().Dispatch(1);
  Signal::Get<UseHintAnalyticsSignal>().Dispatch({ResourceSourceID::Gameplay, "HintButton", 1});
  OnPowerupUsed.Dispatch();
}

void HintsPowerup::ListRibbons(ILevelSave& level) {
  sortedRibbonList.clear();
  for (IRibbonSave& record : level.Tavrin()) sortedRibbonList.push_back(&record);
  // Color breaks ties between equal lengths. UsePowerup takes from the back, so the longest path
  // goes first.
  std::ranges::sort(sortedRibbonList, {},
                    [](IRibbonSave* record) { return std::pair(record->Points().size(), record->Color()); });
}

void HintsPowerup::RibbonSolved(IRibbon& ribbon) {
  const auto solved = std::ranges::find(sortedRibbonList, ribbon.Color(), &RibbonSaveClass::color);
  // A ribbon that was already hinted is no longer in the list, so solving it changes nothing.
  if (solved != sortedRibbonList.end()) sortedRibbonList.erase(solved);
}

void OncePerLevelPowerup::UsePowerup() {
  if (!CanUsePowerup()) return;
  Apply();
  powerupUsed = true;
  count.SetValue(count.GetValue() - 1);
  OnPowerupUsed.Dispatch();
}

void ColorBlackDotsPowerup::Apply() const {
  std::vector<std::pair<Vector2Int, ColorPallet>> colors;
  for (IRibbonSave& record : levelSave.Tavrin()) {
    for (const Vector2Int& cell : record.Points()) {
      // A second pass over a cell removes its entry instead of adding one, so a cell where two
      // paths cross gets no color.
      const bool crossed = std::erase_if(colors, [cell](const auto& entry) { return entry.first == cell; }) > 0;
      if (!crossed) colors.emplace_back(cell, ToLightColorPallet(record.Color()));
    }
  }
  Signal::Get<ColorBlackDotsSignal>().Dispatch(colors);
}

void EndBlockPowerup::Apply() const { Signal::Get<ShowEndBlockSignal>().Dispatch(); }

}  // namespace tavrin
