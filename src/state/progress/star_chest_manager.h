#pragma once

#include "core/scenes/singleton.h"
#include "core/settings/game_setting.h"
#include "state/progress/unlockable_items_list.h"

namespace tavrin {

/// From `tuning/star_chest.json`.
struct StarChestSettings {
  StarChestSettings();

  /// How full it is, 0..1.
  FloatGameSetting progress{"starChestProgress", 0};
  /// The stars in it.
  IntGameSetting chestValue{"starChestValue", 0};
  /// What a pack adds: the least, and the most, which takes `rewardTimeCutoff` seconds to spare.
  FloatGameSetting minRewardValue;
  FloatGameSetting maxRewardValue;
  FloatGameSetting rewardTimeCutoff;
  /// It fills only once this is unlocked.
  UnlockableItem unlockID = UnlockableItem::None;
};

inline StarChestSettings& StarChestTuning() { return PerRun<StarChestSettings>(); }

/// A chest that fills a little with every completed pack, and pays stars when it is opened.
class StarChestManager final : public Common::Singleton<StarChestManager> {
 public:
  static int ChestValue() { return StarChestTuning().chestValue.GetValue(); }
  static float Progress() { return StarChestTuning().progress.GetValue(); }
  static float MinRewardValue() { return StarChestTuning().minRewardValue.GetValue(); }
  static float MaxRewardValue() { return StarChestTuning().maxRewardValue.GetValue(); }
  /// What the last pack added.
  static float Increased() { return Instance()->increased; }

  /// Whether it is full is the caller's to check.
  static void OpenChest();

  void ResetObject() override;

 private:
  void InitManager() override;
  void PackCompleted();

  float increased = 0;
};

}  // namespace tavrin
