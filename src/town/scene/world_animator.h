#pragma once

#include "engine/time/task.h"
#include "town/areas/area.h"

namespace tavrin {

/// Plays what follows a purchase: the view goes to the building, which goes up and gives its gift, and after the last
/// one the area gives its own. It raises the flags of `TownEvents` meanwhile.
class WorldAnimator final : public Component, public IReset {
 public:
  struct Config {
    /// Seconds for which the list of goals shows before the area's gift, and from that gift to the star bank.
    float openGiftPopupDelay = 1;
    float starBankCrashDelay = 1;
  };

  explicit WorldAnimator(const Config& config) : config(config) {}

  void Init(const AreaList& areaList);
  void ResetObject() override;

  void UpdateCurrentArea();
  /// Null if it has not been spawned.
  PlayableArea* FindArea(const AreaData& data) const;

  void GoalCompleted(const Goal& goal);
  void PlayAreaGiftAnimation();
  void PlayMoveToNewAreaAnimation();
  /// Ends when the player has closed it.
  static Task<> ShowGoalGiftPopup(GoalID goal);

  static void BlockUI();
  static void UnblockUI();

 private:
  Config config;
  const AreaList* areas = nullptr;
  /// It stays the same after the area is completed, until the town moves on.
  PlayableArea* currentArea = nullptr;
};

}  // namespace tavrin
