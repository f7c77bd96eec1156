#pragma once

#include "core/scenes/singleton.h"
#include "state/progress/progress_settings.h"

namespace tavrin {

/// Decides which pack comes next, starts it, counts its levels and completes it. Failing or quitting a pack does not
/// pass through here: the next start plays it again from its first level.
class LevelPackManager final : public Common::Singleton<LevelPackManager> {
 public:
  /// The campaign is over.
  static bool OnInfiniteMode();
  static int GetLastestPackIndex() { return Progress().packIndex.GetValue(); }
  /// The pack that the next start plays.
  static LevelPackInfo GetLatestLevelPackInfo();

  /// The pack being played, or last played, and the level within it.
  static LevelPackInfo CurrentLevelPackInfo() { return Progress().currentPack.GetValue(); }
  static int CurrentLevelIndex() { return Instance()->currentLevelIndex; }
  static int CurrentPackLevelCount();
  static bool IsCurrentPackCompleted() { return CurrentLevelIndex() >= CurrentPackLevelCount(); }

  /// Spends nothing: the heart is the caller's to take.
  static void StartLatestLevelPack();
  static void StartNextLevelInCurrentPack();
  /// Counts the level, and completes the pack after its last. Once that is done, further calls do nothing.
  static void LevelCompleted();

  void ResetObject() override {}

 private:
  void InitManager() override {}
  static void PackStarted(LevelPackInfo pack);
  static void PackCompleted();

  int currentLevelIndex = 0;
};

}  // namespace tavrin
