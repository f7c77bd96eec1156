/*
 * Keeps a badge's level and progress in settings and turns their changes into the badge's events.
 */
#include "state/awards/badge.h"

#include "core/settings/game_setting_extensions.h"

namespace tavrin {

// Members are initialized in the order of their declaration, so both keys are built before
// `config` takes the id away.
BaseBadge::BaseBadge(Config badge)
    : level("award." + badge.id + ".level", 0),
      progress("award." + badge.id + ".progress", 0),
      config(std::move(badge)) {
  if (config.targets.empty() || std::ranges::min(config.targets) <= 0)
    throw std::invalid_argument("The badge " + config.id + " needs targets above 0");
}

float BaseBadge::Target() const {
  // With targets 5 and 10, level 0 asks for 5, level 1 for 10, and level 7 still for 10.
  return static_cast<float>(config.targets[std::clamp(Level(), 0, static_cast<int>(config.targets.size()) - 1)]);
}

void BaseBadge::Init() {
  level.OnChange.AddListener(this, [this] {
    OnUpdate.Dispatch(*this);
    OnLevelup.Dispatch(*this);
  });
  progress.OnChange.AddListener(this, [this] { OnUpdate.Dispatch(*this); });
}

void BaseBadge::ResetObject() {
  level.OnChange.RemoveListeners(this);
  progress.OnChange.RemoveListeners(this);
}

void BaseBadge::LevelUp() {
  if (!(Progress() >= Target())) return;
  // Cleared before the level rises, so listeners of `OnLevelup` already find the progress at 0.
  progress.SetValue(0);
  AddOne(level);
}

}  // namespace tavrin
