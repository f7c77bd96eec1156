#pragma once

#include <memory>

#include "engine/scene/component.h"
#include "state/awards/badge.h"

namespace tavrin {

/// What the badges watch. A badge adds all that its setting has gained since the start, at every change; so these start
/// each run at 0, and are set to the size of each deed as it is done.
struct AwardSettings {
  IntGameSetting levelsSolved;
  IntGameSetting passengersCarried;
  IntGameSetting flawlessPacks;
  IntGameSetting starsEarned;
  IntGameSetting buildingsRebuilt;
  IntGameSetting hintsUsed;
  FloatGameSetting minutesSpared;

  IBadgeGameSetting selectedBadge;
};

inline AwardSettings& Awards() { return PerRun<AwardSettings>(); }

/// The badges of `tuning/awards.json`.
class BadgeDatabase final {
 public:
  BadgeDatabase();
  static BadgeDatabase& Get() { return PerRun<BadgeDatabase>(); }

  const std::vector<std::unique_ptr<BaseBadge>>& Badges() const { return badges; }

 private:
  std::vector<std::unique_ptr<BaseBadge>> badges;
};

/// Starts the badges, and tells them of the player's deeds.
class BadgeManager final : public Component, public IReset {
 public:
  void Init();
  void ResetObject() override;

 private:
  void OnDestroyed() override { ResetObject(); }
  void LevelCompleted();
  void PackCompleted();

  /// No hint and no extra time so far in this pack.
  bool flawless = false;
};

}  // namespace tavrin
