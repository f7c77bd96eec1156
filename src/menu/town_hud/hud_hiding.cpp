/*
 * Slides parts of the HUD away while a flag is on, and keeps one such flag in step with the town's
 * progress. Both components react to change events, so a flag set by `HideWhenAllGoalsCompleted`
 * moves every `HideDuringAnimations` that lists it.
 */
#include "menu/town_hud/hud_hiding.h"

#include "state/town/game_area_goals_manager.h"

namespace tavrin {

void HideDuringAnimations::Init() {
  showPosition = GetRect().AnchoredPosition();
  for (BoolGameSetting* flag : config.flags) flag->OnChange.AddListener(this, &HideDuringAnimations::ValueChanged);
}

void HideDuringAnimations::ResetObject() {
  tween.Kill();
  for (BoolGameSetting* flag : config.flags) flag->OnChange.RemoveListeners(this);
}

void HideDuringAnimations::ValueChanged() {
  tween.Kill();
  const bool hidden = AnyFlagActive();
  config.canvasGroup->SetBlocksRaycasts(!hidden);
  config.canvasGroup->SetInteractable(!hidden);

  const Vector2 now = GetRect().AnchoredPosition();
  // With only y set to -300 and the rectangle at (40, 60), it goes to (40, -300).
  const Vector2 away(config.hidePosition.x.value_or(now.x), config.hidePosition.y.value_or(now.y));
  tween = Tween::Move(GetRect(), hidden ? away : showPosition, config.tweenParam);
}

bool HideDuringAnimations::AnyFlagActive() const {
  return std::ranges::any_of(config.flags, &BoolGameSetting::GetValue);
}

void HideWhenAllGoalsCompleted::Init() {
  // Runs once before listening, so that a town finished in an earlier session sets the flag too.
  AreaSaveChanged();
  TownProgress().areaSave.OnChange.AddListener(this, &HideWhenAllGoalsCompleted::AreaSaveChanged);
}

void HideWhenAllGoalsCompleted::ResetObject() { TownProgress().areaSave.OnChange.RemoveListeners(this); }

void HideWhenAllGoalsCompleted::AreaSaveChanged() { hideFlagValue.SetValue(IsTownFinished()); }

bool IsTownFinished() { return IsLastGameArea(CurrentArea()) && IsAreaMarkedCompleted(CurrentArea()); }

}  // namespace tavrin
