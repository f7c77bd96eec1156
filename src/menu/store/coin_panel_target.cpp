/*
 * Keeps a per-run list of targets in the order they were added, and picks the newest that still
 * exists. Removing one from the middle leaves the order of the others.
 */
#include "menu/store/coin_panel_target.h"

#include <algorithm>

#include "engine/run/run.h"

namespace tavrin {

void CoinPanelTarget::AddCurrentTarget(UIRect& target) {
  auto& targets = PerRun<CoinPanelTarget>().currentTargets;
  if (std::ranges::count(targets, Handle(target)) == 0) targets.emplace_back(target);
}

void CoinPanelTarget::RemoveCurrentTarget(UIRect& target) {
  std::erase(PerRun<CoinPanelTarget>().currentTargets, Handle(target));
}

void CoinPanelTarget::SetMainScreenTarget(UIRect& target) { PerRun<CoinPanelTarget>().mainScreenTarget = target; }

UIRect* CoinPanelTarget::Target() {
  auto& self = PerRun<CoinPanelTarget>();
  // Handles of destroyed targets compare equal to an empty one and are dropped here. If A and then
  // B were added and B is gone, A is the target.
  std::erase(self.currentTargets, Handle<UIRect>());
  return (self.currentTargets.empty() ? self.mainScreenTarget : self.currentTargets.back()).Get();
}

}  // namespace tavrin
