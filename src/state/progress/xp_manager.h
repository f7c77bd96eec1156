#pragma once

#include "core/scenes/singleton.h"
#include "core/settings/game_setting.h"

namespace tavrin {

struct ExperienceSettings {
  IntGameSetting xp{"xp", 0};
  IntGameSetting playerLevel{"playerLevel", 1};
  /// The part of the last pack's points that was a trophy for its difficulty.
  IntGameSetting trophyXPIncreased;
};

inline ExperienceSettings& Experience() { return PerRun<ExperienceSettings>(); }

/// Experience points and the player's level. Neither grows in infinite mode.
class XPManager final : public Common::Singleton<XPManager> {
 public:
  static constexpr int MaxXP = 5;

  static int XP() { return Experience().xp.GetValue(); }
  static int PlayerLevel() { return Experience().playerLevel.GetValue(); }
  static void SetXP(int value) { Experience().xp.SetValue(value); }
  static void SetPlayerLevel(int value) { Experience().playerLevel.SetValue(value); }

  /// Returns whether the level rose, which drops the points beyond `MaxXP`.
  static bool AddXP(int value);
  static void AddPlayerLevel(int value);

  static Event<int>& OnXPChanged() { return Experience().xp.OnChange; }
  static Event<int>& OnPlayerLevelChanged() { return Experience().playerLevel.OnChange; }

  void ResetObject() override {}

 private:
  void InitManager() override {}
};

}  // namespace tavrin
