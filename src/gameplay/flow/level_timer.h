#pragma once

#include "core/game/level_identity.h"
#include "core/pooling/lifecycle_interfaces.h"
#include "engine/scene/component.h"
#include "state/progress/unlockable_items_list.h"

namespace tavrin {

/// The countdown of the level in play, in seconds of game time. Each level of a pack gets the whole limit, and its
/// clock stands still until a popup starts it through `FlowEvents`.
class LevelTimer final : public Component, public virtual IReset {
 public:
  /// How long past the limit the pack is failed.
  static constexpr float kGraceSeconds = 0.5f;

  explicit LevelTimer(UnlockableItem unlockableItem = UnlockableItem::LevelTimer) : unlockableItem(unlockableItem) {}

  /// Once, before the level driver listens for level starts.
  void Init();
  void ResetObject() override;

  /// Whether this pack is timed.
  bool Unlocked() const { return unlocked; }
  bool Active() const { return active; }
  bool Paused() const { return paused; }
  float ElapsedTime() const { return elapsedTime; }
  /// Extra time included.
  float AllocatedTime() const { return allocatedTime; }
  float TimeLeft() const { return allocatedTime - elapsedTime; }

 private:
  void OnLateUpdate() override;

  void PackStarted();
  void LevelStarted(const LevelInformation& level);
  void LevelCompleted();
  void ExtraTimeAdded(int seconds);
  void StartTimer() { active = unlocked && !levelOver; }
  void Stop() { active = false; }
  void Rewind();

  UnlockableItem unlockableItem;
  float elapsedTime = 0;
  float allocatedTime = 0;
  bool unlocked = false;
  bool active = false;
  bool paused = false;
  /// A start that comes after the level is solved must not set the clock going again.
  bool levelOver = false;
};

}  // namespace tavrin
